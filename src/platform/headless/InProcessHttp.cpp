/*
 * Send only queues a transfer. Poll gets its reply from the handler on the first visit, holds it
 * until the clock has passed the delay, and then calls back.
 */
#include "platform/headless/InProcessHttp.h"

#include "platform/Device.h"
#include "platform/common/HttpStatus.h"

namespace Platform {

HttpReply HttpReply::Answer(int status, std::string body, HttpHeaders headers)
{
    return {ResponseWithStatus(status, std::move(body), std::move(headers))};
}

HttpReply HttpReply::Fail(std::string error)
{
    return {HttpResponse{.error = std::move(error)}};
}

HttpRequestId InProcessHttp::Send(HttpRequest request, std::function<void(HttpResponse)> onDone)
{
    if (recordRequests)
        requests.push_back(request);
    // Ids only grow, so the map's order is the order of sending, and Poll can stop at the newest
    // id it saw on entry.
    const auto id = HttpRequestId(++_lastId);
    _transfers.emplace(id, Transfer{std::move(request), std::move(onDone), _clock.MonotonicMicroseconds()});
    return id;
}

void InProcessHttp::Poll()
{
    // A callback may abort any transfer, so each is looked up afresh. What it sends waits for the next Poll.
    const auto newest = HttpRequestId(_lastId);
    for (auto next = _transfers.begin(); next != _transfers.end() && next->first <= newest;) {
        const HttpRequestId id = next->first;
        // Taken out of the map before its callback runs, so the callback may send or abort without
        // touching the transfer in use.
        if (auto response = Progress(next->second))
            _transfers.extract(next).mapped().onDone(std::move(*response));
        next = _transfers.upper_bound(id);
    }
}

HttpReply InProcessHttp::Serve(const HttpRequest& request) const
{
    return _reachable && handler ? handler(request) : HttpReply::Fail();
}

std::optional<HttpResponse> InProcessHttp::Progress(Transfer& transfer) const
{
    // Asked once and kept: losing the connection later does not change this reply.
    if (!transfer.reply)
        transfer.reply = Serve(transfer.request);
    const double waited = double(_clock.MonotonicMicroseconds() - transfer.sentAt) / 1e6;
    const double timeout = transfer.request.timeoutSeconds;
    // With a timeout of 10, a delay of 12 fails at 10 seconds, while a delay of 10 is still
    // answered.
    const bool neverInTime = !transfer.reply->response || (timeout > 0 && transfer.reply->delaySeconds > timeout);
    if (neverInTime)
        return timeout > 0 && waited >= timeout ? HttpReply::Fail("Timed out").response : std::nullopt;
    return waited >= transfer.reply->delaySeconds ? std::move(transfer.reply->response) : std::nullopt;
}

} // namespace Platform
