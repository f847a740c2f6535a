#pragma once

#include "platform/Http.h"

#include <map>
#include <optional>

namespace Platform {

class Clock;

// What the server does with a request.
struct HttpReply {
    static HttpReply Answer(int status, std::string body, HttpHeaders headers = {});
    static HttpReply Ok(std::string body) { return Answer(200, std::move(body)); }
    static HttpReply Fail(std::string error = "Could not connect");

    // Stays silent until the request times out or is aborted.
    static HttpReply Stall() { return {}; }

    // The same reply, arriving that much later.
    HttpReply After(double seconds) const { return {response, seconds}; }

    std::optional<HttpResponse> response;
    double delaySeconds = 0;
};

// HTTP without a network: the next Poll gives each request to `handler`, and passes its reply on when that is due.
class InProcessHttp final : public Http {
public:
    explicit InProcessHttp(const Clock& clock) : _clock(clock) {}

    HttpRequestId Send(HttpRequest request, std::function<void(HttpResponse)> onDone) override;
    void Abort(HttpRequestId request) override { _transfers.erase(request); }
    void Poll() override;
    bool IsReachable() override { return _reachable; }

    // While unreachable, requests fail without getting to the handler. Replies that are on their way still arrive.
    void SetReachable(bool reachable) { _reachable = reachable; }

    std::size_t PendingCount() const { return _transfers.size(); }

    std::function<HttpReply(const HttpRequest&)> handler; // Without one, nothing connects.
    std::vector<HttpRequest> requests; // All that were sent, oldest first.
    bool recordRequests = true; // A long run turns it off, since every save holds the whole player.

private:
    struct Transfer {
        HttpRequest request;
        std::function<void(HttpResponse)> onDone;
        std::int64_t sentAt = 0;
        std::optional<HttpReply> reply;
    };

    HttpReply Serve(const HttpRequest& request) const;
    std::optional<HttpResponse> Progress(Transfer& transfer) const;

    const Clock& _clock;
    std::map<HttpRequestId, Transfer> _transfers;
    std::uint64_t _lastId = 0;
    bool _reachable = true;
};

} // namespace Platform
