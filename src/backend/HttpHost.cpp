#include "backend/HttpHost.h"

#include "backend/Server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <mutex>
#include <set>
#include <thread>

namespace Backend {
namespace {

// A connection keeps its thread until it has been silent for this long.
constexpr int ThreadCount = 64;
constexpr int SilenceSeconds = 5;

// Reads the body to its end, so that the connection stays in step, but keeps only enough to show that it is too
// large. The library's own limit misses chunked and compressed bodies.
bool ReadBody(const httplib::Request& request, const httplib::ContentReader& reader, std::string& body)
{
    const auto keep = [&](const char* bytes, std::size_t size) {
        body.append(bytes, std::min(size, MaxBodySize + 1 - body.size()));
        return true;
    };
    return request.is_multipart_form_data() ? reader([](const auto&) { return true; }, keep) : reader(keep);
}

void Answer(Server& server, const httplib::Request& request, std::string body, httplib::Response& response)
{
    const Response answer = server.Handle({.method = request.method,
        .url = request.target,
        .headers = {request.headers.begin(), request.headers.end()},
        .body = std::move(body)});
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers)
        response.set_header(name, value);
    response.set_content(answer.body, answer.contentType);
}

} // namespace

// The library's server, with a connection loop of our own: its loop sits out the keep-alive time of every idle
// client before it stops, which would hold up quitting the game.
class HttpHost::Listener : httplib::Server {
public:
    explicit Listener(Backend::Server& server)
    {
        new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
        set_tcp_nodelay(true);
        // The default options would let a second server take the same port unnoticed.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });

        const HandlerWithContentReader withBody = [&server](const auto& request, auto& response, const auto& reader) {
            if (std::string body; ReadBody(request, reader, body))
                Answer(server, request, std::move(body), response);
        };
        Get(".*", [&server](const auto& request, auto& response) { Answer(server, request, {}, response); });
        Post(".*", withBody).Put(".*", withBody).Patch(".*", withBody).Delete(".*", withBody);
    }

    ~Listener() override
    {
        stop();
        HangUp();
        if (_thread.joinable())
            _thread.join();
    }

    // Returns the port.
    int Start(const std::string& host, int port)
    {
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (bound < 0)
            throw std::runtime_error(fmt::format("Can't listen on {}:{}.", host, port));
        ::listen(svr_sock_, SOMAXCONN); // The library's backlog of 5 makes a burst of clients wait a second.

        _thread = std::thread([this] {
            listen_after_bind();
            _ended = true;
        });
        // Stopping does nothing until the loop runs.
        while (!is_running() && !_ended)
            std::this_thread::yield();
        return bound;
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        if (Admit(socket)) {
            httplib::detail::process_client_socket(socket, SilenceSeconds, 0, SilenceSeconds, 0,
                [this](httplib::Stream& stream) { return Converse(stream); });
        }
        const std::lock_guard lock(_mutex);
        _connections.erase(socket);
        return close(socket) == 0;
    }

    bool Converse(httplib::Stream& stream)
    {
        // The library compresses at its slowest setting, which takes longer than sending the bytes.
        const auto uncompressed = [](httplib::Request& request) { request.headers.erase("Accept-Encoding"); };
        for (bool closed = false; !closed;) {
            if (!process_request(stream, false, closed, uncompressed))
                return false;
        }
        return true;
    }

    bool Admit(socket_t socket)
    {
        const std::lock_guard lock(_mutex);
        return !_hungUp && _connections.insert(socket).second;
    }

    void HangUp()
    {
        const std::lock_guard lock(_mutex);
        _hungUp = true;
        for (const socket_t socket : _connections)
            shutdown(socket, SHUT_RDWR);
    }

    std::thread _thread;
    std::atomic<bool> _ended = false;
    std::mutex _mutex;
    std::set<socket_t> _connections;
    bool _hungUp = false;
};

HttpHost::HttpHost(Server& server, const std::string& host, int port) : _listener(std::make_unique<Listener>(server))
{
    const bool isIpv6 = host.find(':') != host.npos;
    _url = fmt::format("http://{}:{}", isIpv6 ? '[' + host + ']' : host, _listener->Start(host, port));
}

HttpHost::~HttpHost() = default;

} // namespace Backend
