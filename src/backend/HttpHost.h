#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Backend {

class Server;

// Where --listen asks the host to listen: "HOST:PORT", the host in square brackets or not, so that "[::1]:8642" and
// "0.0.0.0:0" both read. Throws std::runtime_error on anything else, a port above 65535 included.
struct ListenAddress {
    std::string host;
    int port = 0;

    static ListenAddress Parse(std::string_view text);
};

// Serves a Server over HTTP, on threads of its own, for as long as it lives.
class HttpHost {
public:
    // Listens by the time it returns, or throws. Port 0 takes a free one. The server must outlive the host.
    explicit HttpHost(Server& server, const std::string& host = "127.0.0.1", int port = 0);

    // Hangs up on every client at once, and waits only for the requests that are being handled.
    ~HttpHost();

    // Such as "http://127.0.0.1:49152".
    const std::string& Url() const { return _url; }

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
    std::string _url;
};

} // namespace Backend
