#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    double timeoutSeconds = 0; // Ends as a connection error after this long; 0 waits for ever.
};

enum class HttpOutcome {
    Success,
    ConnectionError, // No answer came.
    ProtocolError, // The answer's status was 400 or above.
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::ConnectionError;
    int status = 0;
    HttpHeaders headers;
    std::string body;
    std::string error; // Why it was not a success, for the log.
};

enum class HttpRequestId : std::uint64_t { None };

// An HTTP client that never blocks and speaks http and https only.
class Http {
public:
    virtual ~Http() = default;

    // `onDone` is called once, from a later Poll and never from inside Send. It may send and abort other requests.
    virtual HttpRequestId Send(HttpRequest request, std::function<void(HttpResponse)> onDone) = 0;

    // Drops the connection; `onDone` is never called. Does nothing for a request that has ended.
    virtual void Abort(HttpRequestId request) = 0;

    // Moves the transfers along. The frame loop calls it once a frame.
    virtual void Poll() = 0;

    virtual bool IsReachable() = 0;
};

} // namespace Platform
