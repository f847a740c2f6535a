#pragma once

#include "platform/Http.h"
#include "platform/desktop/SystemClock.h"

#include <map>
#include <memory>

namespace Platform {

// HTTP over the real network. Certificates are checked, only a GET follows redirects, and the environment's proxy is
// never used for this machine itself. It needs no window, and so can also be used by itself.
class CurlHttp final : public Http {
public:
    // `serverUrl` is what IsReachable answers for. A server on this machine, which an empty address stands for, is
    // always reachable; any other while the machine has a network.
    explicit CurlHttp(const std::string& serverUrl = "");
    ~CurlHttp() override;

    HttpRequestId Send(HttpRequest request, std::function<void(HttpResponse)> onDone) override;
    void Abort(HttpRequestId request) override;
    void Poll() override;
    bool IsReachable() override;

private:
    class Transfer;

    void* _multi;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> _transfers;
    std::uint64_t _lastId = 0;

    SystemClock _clock;
    bool _serverIsLocal;
    bool _hasNetwork = false;
    std::int64_t _nextNetworkCheck = 0;
};

} // namespace Platform
