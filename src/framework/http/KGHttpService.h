#pragma once

#include "framework/http/KGHttpRequest.h"
#include "framework/services/IService.h"

#include <set>

namespace Platform {
struct HttpResponse;
}

namespace KGInfrastructure {

struct PostResult {
    bool success = false;
    int totalRetries = 0; // The attempts that failed.
    std::string Result; // The answer's text, or else the last error's.

    RECORD(PostResult, FIELD(success), FIELD(totalRetries), FIELD(Result));
};

// The one way to the backend. A post waits until there is a network, then makes up to nine attempts, 3 s apart. An
// attempt that is not answered within 20 s is dropped and made again without counting.
//
// A save is put into the offline buffer before it is sent, and taken out when the backend has accepted it.
//
// Every call takes what it needs from the request before it returns. Cancelling the token, or the task, drops the
// attempt that is under way and makes no other.
class KGHttpService : public IKGService, public Owner {
public:
    static constexpr int Retries = 9;
    static constexpr double RepostSeconds = 5;

    using AnswerTest = std::function<bool(const std::string& answer)>;

    // `serverUrl` is the backend's address without a path.
    KGHttpService(KGLogService& logService, std::string_view serverUrl);
    ~KGHttpService() override { EndLife(); }

    const std::string& ServerEndPoint() const { return _serverEndPoint; }

    // Whether a kind of request does not get through: its last attempt got no answer, an error or an answer that could
    // not be used, or is still unanswered after its time. Each kind stays failing until it gets through again.
    bool IsFailing() const { return !_failing.empty(); }

    // Never fails for the network's sake: the result tells. It goes on when whoever awaited it is gone.
    Task<PostResult> Post(const IHttpRequest& requestInfo, CancellationToken token = {});

    // For a request that must get through: posts it again every 5 s, without limit, and gives the answer's text.
    // These three end with whoever awaits them, unless they are told to Forget.
    Task<std::string> PostUntilSuccess(const IHttpRequest& requestInfo, CancellationToken token = {});

    // The same, where an answer that the test turns down counts as a failed post.
    Task<std::string> PostUntilAccepted(const IHttpRequest& requestInfo, AnswerTest isAcceptable,
        CancellationToken token = {});

    // The same, until the answer can be read as a T that passes the test, if there is one.
    template <class T>
    Task<T> PostUntilRead(const IHttpRequest& requestInfo, std::function<bool(const T&)> isAcceptable = {},
        CancellationToken token = {})
    {
        auto value = std::make_shared<std::optional<T>>();
        const auto read = [value, isAcceptable](const std::string& answer) {
            *value = KGJsonConvert::TryDeserializeObject<T>(answer);
            return *value && (!isAcceptable || isAcceptable(**value));
        };
        return ValueAfter(PostUntilAccepted(requestInfo, read, std::move(token)), value);
    }

    // Posts the body of a save that an earlier run left behind.
    Task<PostResult> PostOfflineBuffer(std::string json, CancellationToken token = {});

    // The text that is sent for a request.
    static std::string BuildBody(const IHttpRequest& requestInfo);

    // Adds, or overwrites, what every request says about the device and the client.
    static JsonObject& AddCommonProperties(JsonObject& value);

private:
    template <class T>
    static Task<T> ValueAfter(Task<std::string> posting, std::shared_ptr<std::optional<T>> value)
    {
        co_await posting;
        co_return std::move(**value);
    }

    static Task<std::string> Repost(KGHttpService* service, RequestID requestID, std::string json,
        AnswerTest isAcceptable, CancellationToken token);

    Task<PostResult> PostRequest(RequestID requestID, std::string json, CancellationToken token);
    Task<Platform::HttpResponse> Attempt(RequestID requestID, std::string json, CancellationToken token);
    void ReportMetrics(RequestID requestID, const std::string& json, const std::string& answer,
        std::int64_t milliseconds) const;
    void ReportError(RequestID requestID, const std::string& json, const Platform::HttpResponse& response);

    KGLogService& _logService;
    std::string _serverEndPoint;
    bool _saidUnreachable = false;
    std::set<RequestID> _failing;
};

} // namespace KGInfrastructure
