#include "backend/HttpHost.h"

#include "backend/Server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

namespace Backend {
namespace {

using Clock = std::chrono::steady_clock;

// A connection that waits this long for its next request is closed, and so is one that has not sent the whole of a
// request this long after its first byte, however it drips.
constexpr auto SilenceTime = std::chrono::seconds(5);
constexpr auto RequestTime = std::chrono::seconds(5);

// Each connection has a thread while it lives, so that a few slow ones hold up nobody else. Beyond this many at once,
// connections wait for a thread.
constexpr std::size_t MostThreads = 512;

// Threads that are started as connections need them, and then kept for the next ones.
class Workers : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override
    {
        const std::lock_guard lock(_mutex);
        _tasks.push_back(std::move(task));
        if (_idle == 0 && _threads.size() < MostThreads)
            _threads.emplace_back([this] { Work(); });
        else
            _wake.notify_one();
    }

    void shutdown() override
    {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads)
            thread.join();
    }

private:
    void Work()
    {
        std::unique_lock lock(_mutex);
        while (true) {
            ++_idle;
            _wake.wait(lock, [this] { return _stopping || !_tasks.empty(); });
            --_idle;
            if (_tasks.empty())
                return;
            std::function<void()> task = std::move(_tasks.front());
            _tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _tasks;
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;
    bool _stopping = false;
};

// The socket of one connection, read through a buffer of its own against the clock: a read that would come after the
// request's time is up fails instead, and so ends the connection.
class TimedStream : public httplib::Stream {
public:
    explicit TimedStream(socket_t socket) : _socket(socket) {}

    // The clock starts again with the silence before the next request.
    void AwaitRequest()
    {
        _deadline = Clock::now() + SilenceTime;
        _started = false;
    }

    bool is_readable() const override { return _next < _end || Wait(POLLIN, _deadline); }
    bool is_writable() const override { return Wait(POLLOUT, Clock::now() + SilenceTime); }

    ssize_t read(char* bytes, std::size_t size) override
    {
        if (_next == _end) {
            // A read as large as the buffer, as of a body, takes the bytes straight from the socket.
            const bool direct = size >= sizeof _buffer;
            const ssize_t received = Receive(direct ? bytes : _buffer, direct ? size : sizeof _buffer);
            if (received <= 0)
                return received;
            Started();
            if (direct)
                return received;
            _next = 0;
            _end = std::size_t(received);
        }
        Started();
        const std::size_t taken = std::min(size, _end - _next);
        std::copy_n(_buffer + _next, taken, bytes);
        _next += taken;
        return ssize_t(taken);
    }

    ssize_t write(const char* bytes, std::size_t size) override
    {
        if (!is_writable())
            return -1;
        return send(_socket, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    // Waits only when nothing has come yet, since the bytes of a request mostly come faster than they are read.
    ssize_t Receive(char* bytes, std::size_t size)
    {
        if (Clock::now() >= _deadline)
            return -1;
        const ssize_t received = recv(_socket, bytes, size, MSG_DONTWAIT);
        if (received >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return received;
        return Wait(POLLIN, _deadline) ? recv(_socket, bytes, size, 0) : -1;
    }

    void Started()
    {
        if (!_started) {
            _started = true;
            _deadline = Clock::now() + RequestTime;
        }
    }

    bool Wait(short event, Clock::time_point until) const
    {
        pollfd ready{.fd = _socket, .events = event, .revents = 0};
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0)
                return false;
            const int result = poll(&ready, 1, int(left));
            if (result > 0)
                return true;
            if (result == 0 || errno != EINTR)
                return false;
        }
    }

    void Address(int (*look)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        char text[INET6_ADDRSTRLEN] = {};
        if (look(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        if (address.ss_family == AF_INET) {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
            inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
            port = ntohs(v4.sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
            inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
            port = ntohs(v6.sin6_port);
        }
        ip = text;
    }

    socket_t _socket;
    Clock::time_point _deadline;
    bool _started = false;
    char _buffer[4096] = {};
    std::size_t _next = 0;
    std::size_t _end = 0;
};

// Reads the body to its end, so that the connection stays in step, but keeps only enough to show that it is too
// large. The library's own limit misses chunked and compressed bodies.
bool ReadBody(const httplib::Request& request, const httplib::ContentReader& reader, std::string& body)
{
    body.reserve(std::min<std::uint64_t>(request.get_header_value<std::uint64_t>("Content-Length"), MaxBodySize + 1));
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
        new_task_queue = [] { return new Workers; };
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
            TimedStream stream(socket);
            Converse(stream);
        }
        const std::lock_guard lock(_mutex);
        _connections.erase(socket);
        return close(socket) == 0;
    }

    bool Converse(TimedStream& stream)
    {
        // The library compresses at its slowest setting, which takes longer than sending the bytes.
        const auto uncompressed = [](httplib::Request& request) { request.headers.erase("Accept-Encoding"); };
        for (bool closed = false; !closed;) {
            stream.AwaitRequest();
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

ListenAddress ListenAddress::Parse(std::string_view text)
{
    const std::size_t colon = text.rfind(':');
    std::string_view host = text.substr(0, colon == std::string_view::npos ? 0 : colon);
    const std::string_view port = colon == std::string_view::npos ? "" : text.substr(colon + 1);
    if (host.starts_with('['))
        host.remove_prefix(1);
    if (host.ends_with(']'))
        host.remove_suffix(1);
    const bool digits =
        !port.empty() && port.size() <= 5 && std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; });
    int number = 0;
    if (digits)
        std::from_chars(port.data(), port.data() + port.size(), number);
    if (host.empty() || host.find_first_of("[]") != std::string_view::npos || !digits || number > 65535)
        throw std::runtime_error(fmt::format("--listen takes HOST:PORT, not \"{}\".", text));
    return {std::string(host), number};
}

HttpHost::HttpHost(Server& server, const std::string& host, int port) : _listener(std::make_unique<Listener>(server))
{
    const bool isIpv6 = host.find(':') != host.npos;
    _url = fmt::format("http://{}:{}", isIpv6 ? '[' + host + ']' : host, _listener->Start(host, port));
}

HttpHost::~HttpHost() = default;

} // namespace Backend
