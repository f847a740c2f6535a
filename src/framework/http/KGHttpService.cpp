/*
 * Posts requests as JSON to a single endpoint and repeats them when they fail. The work is
 * layered: Attempt sends until an exchange ends within the time limit, PostRequest repeats failed
 * attempts up to Retries, and Repost starts PostRequest again until an answer is accepted. The
 * body is built once and reused in every round. A save is also put in the offline buffer before it
 * is first sent, and taken out after a success. _failing is shared by the layers and holds the
 * requests that are in trouble at the moment.
 */
#include "framework/http/KGHttpService.h"

#include "engine/Runtime.h"
#include "engine/tasks/Take.h"
#include "framework/http/WebRequest.h"
#include "framework/logging/KGLogService.h"
#include "framework/time/Stopwatch.h"
#include "framework/utils/ClientInfo.h"
#include "platform/Device.h"
#include "player/analytics/AnalyticsService.h"
#include "player/saving/OfflineBufferService.h"

namespace KGInfrastructure {
namespace {

// The pause between two failed attempts within PostRequest; Repost waits RepostSeconds between its
// rounds.
constexpr double RetrySeconds = 3;
constexpr double TimeoutSeconds = 20;

std::string Envelope(RequestID requestID, const JsonObject& value)
{
    // The value goes in as JSON, without quotes around it. Doubled braces print as single ones.
    return fmt::format(R"({{"key": "{}", "value": {}}})", requestID, value.ToString());
}

// The body as it may be logged: a log-in carries the player's credentials.
std::string BodyWithoutSecrets(RequestID requestID, const std::string& json)
{
    if (requestID != RequestID::Authenticate)
        return json;
    // This works on a parsed copy, so the body that is sent keeps its Metadata.
    JsonObject value = Json::Parse(json).At("value").AsObject();
    value["Metadata"] = "";
    return Envelope(requestID, value);
}

// The answer as it may be reported: the configuration carries the error log's key. In one that can't be parsed the
// key can't be found either, so nothing of it is kept.
std::string AnswerWithoutSecrets(RequestID requestID, const std::string& answer)
{
    if (requestID != RequestID::GetGameConfiguration)
        return answer;
    auto document = Json::TryParse(answer);
    if (!document || !document->IsObject())
        return {};
    // Every top-level member is searched, so the key is blanked whichever class it stands under.
    for (auto& [className, settings] : document->AsObject())
        if (Json* key = settings.Find("PrivateKey"))
            *key = "";
    return document->ToString();
}

// Null for anything but a save, and also while no buffer service is registered, so callers must
// test the result.
OfflineBufferService* BufferFor(RequestID requestID)
{
    return requestID == RequestID::SavePlayerData ? ServiceLocator::Find<OfflineBufferService>() : nullptr;
}

// Once for all rounds of a save: by a later round the buffer may hold a newer copy.
std::string BuildAndBuffer(const IHttpRequest& requestInfo)
{
    std::string json = KGHttpService::BuildBody(requestInfo);
    if (OfflineBufferService* buffer = BufferFor(requestInfo.GetRequestID()))
        buffer->SaveToBuffer(json);
    return json;
}

} // namespace

KGHttpService::KGHttpService(KGLogService& logService, std::string_view serverUrl) : _logService(logService)
{
    // A server given as "host//" becomes "host", which makes the endpoint "host/app/request".
    while (serverUrl.ends_with('/'))
        serverUrl.remove_suffix(1);
    _serverEndPoint = fmt::format("{}/app/request", serverUrl);
}

Task<PostResult> KGHttpService::Post(const IHttpRequest& requestInfo, CancellationToken token)
{
    // This is no coroutine: the body is complete before the task is returned, so the task does not
    // need requestInfo to stay alive.
    return PostRequest(requestInfo.GetRequestID(), BuildAndBuffer(requestInfo), std::move(token));
}

Task<std::string> KGHttpService::PostUntilSuccess(const IHttpRequest& requestInfo, CancellationToken token)
{
    return PostUntilAccepted(requestInfo, {}, std::move(token));
}

Task<std::string> KGHttpService::PostUntilAccepted(const IHttpRequest& requestInfo, AnswerTest isAcceptable,
    CancellationToken token)
{
    // Repost holds a bare pointer to the service, so the service's own lifetime must end the loop
    // as well as the caller's token.
    return Repost(this, requestInfo.GetRequestID(), BuildAndBuffer(requestInfo), std::move(isAcceptable),
        CancellationToken::Either(token, Lifetime()));
}

// The text is a complete body already. It bypasses BuildAndBuffer, so it is not enveloped or
// buffered a second time, yet a success still removes it from the buffer.
Task<PostResult> KGHttpService::PostOfflineBuffer(std::string json, CancellationToken token)
{
    return PostRequest(RequestID::SavePlayerData, std::move(json), std::move(token));
}

// Changes the given object in place, and replaces members of the payload that have the same names.
JsonObject& KGHttpService::AddCommonProperties(JsonObject& value)
{
    value["DeviceIdentifier"] = ClientInfo::DeviceIdentifier();
    value["Platform"] = ClientInfo::PlatformName();
    value["ClientVersion"] = ClientInfo::ClientVersion();
    value["Profile"] = "Production";
    return value;
}

std::string KGHttpService::BuildBody(const IHttpRequest& requestInfo)
{
    JsonObject value = requestInfo.Payload();
    return Envelope(requestInfo.GetRequestID(), AddCommonProperties(value));
}

// Static, so that it belongs to its waiter: the test may refer to that waiter and must not outlive it.
Task<std::string> KGHttpService::Repost(KGHttpService* service, RequestID requestID, std::string json,
    AnswerTest isAcceptable, CancellationToken token)
{
    while (true) {
        const Task<PostResult> post = service->PostRequest(requestID, json, token);
        // The inner post must not run on when this loop is left early, for instance by
        // cancellation.
        const ScopeGuard endPost([&post] { post.Cancel(); });
        PostResult result = co_await Take(post);
        // An empty test accepts any success. For an answer that is turned down, PostRequest has
        // already erased the request from _failing, so it has to be put back below.
        if (result.success && (!isAcceptable || isAcceptable(result.Result)))
            co_return std::move(result.Result);
        // An answer that can't be used is no better than none, for a start that waits on it.
        service->_failing.insert(requestID);
        co_await Delay(RepostSeconds, token);
    }
}

// The result carries the number of failed attempts: 0 when the first one succeeds, Retries when
// the post is given up. On failure the error text takes the place of the answer.
Task<PostResult> KGHttpService::PostRequest(RequestID requestID, std::string json, CancellationToken token)
{
    for (int failures = 0;;) {
        const Task<Platform::HttpResponse> attempt = Attempt(requestID, json, token);
        const ScopeGuard endAttempt([&attempt] { attempt.Cancel(); });
        Platform::HttpResponse response = co_await Take(attempt);
        if (response.outcome == Platform::HttpOutcome::Success) {
            _failing.erase(requestID);
            if (OfflineBufferService* buffer = BufferFor(requestID))
                buffer->DeleteFromBuffer(json);
            co_return PostResult{true, failures, std::move(response.body)};
        }

        _failing.insert(requestID);
        ReportError(requestID, json, response);
        // Counted before the pause, so the last failure returns at once.
        if (++failures == Retries)
            co_return PostResult{false, failures, std::move(response.error)};
        co_await Delay(RetrySeconds, token);
    }
}

// Time spent offline and exchanges that time out stay inside this loop, so they don't use up any
// of PostRequest's Retries. It returns once an exchange has ended, whether well or badly.
Task<Platform::HttpResponse> KGHttpService::Attempt(RequestID requestID, std::string json, CancellationToken token)
{
    while (true) {
        // Checked in every round, so that a cancelled token stops the loop before anything more is
        // logged or sent.
        token.ThrowIfCancellationRequested();
        _logService.SendLog(KGLogType::Network, "KGHttpService", "PostRequest",
            "Request: " + BodyWithoutSecrets(requestID, json));
        if (!Ports().http.IsReachable())
            co_await WaitUntil([] { return Ports().http.IsReachable(); }, token);

        // Letting go of the exchange drops its connection, so one that timed out can't land after a newer save.
        const Stopwatch stopwatch = Stopwatch::StartNew();
        const Task<Platform::HttpResponse> exchange = SendWebRequest(JsonPost(_serverEndPoint, json));
        co_await WhenAny(exchange, Delay(TimeoutSeconds, token));
        // Asks the exchange itself and not which task came first, so an answer that arrives
        // together with the timeout still counts.
        if (exchange.IsDone()) {
            ReportMetrics(requestID, json, exchange.Result().body, stopwatch.ElapsedMilliseconds());
            co_return co_await Take(exchange);
        }
        // The time ran out: the request is marked as failing, and the next round sends the same
        // body again.
        _failing.insert(requestID);
    }
}

void KGHttpService::ReportMetrics(RequestID requestID, const std::string& json, const std::string& answer,
    std::int64_t milliseconds) const
{
    auto* analytics = ServiceLocator::Find<AnalyticsService>();
    // Analytics requests are left out, since measuring one would give rise to another.
    if (!analytics || requestID == RequestID::SendAnalytics || !analytics->IsWanted(AnalyticEvent::NetworkMetrics))
        return;
    analytics->Send(AnalyticEvent::NetworkMetrics,
        {{"response_time", milliseconds}, {"request", _serverEndPoint},
            {"payload", BodyWithoutSecrets(requestID, json)}, {"result", AnswerWithoutSecrets(requestID, answer)}});
}

void KGHttpService::ReportError(RequestID requestID, const std::string& json, const Platform::HttpResponse& response)
{
    // The flag is touched only for connection errors, because && stops before the exchange
    // otherwise. The console thus gets this warning for the first of them, while the log service
    // gets an entry for every failure.
    if (response.outcome == Platform::HttpOutcome::ConnectionError && !std::exchange(_saidUnreachable, true))
        Ports().console.Write(Platform::Console::Level::Warning,
            fmt::format("The backend can't be reached at {}. The game keeps trying.", _serverEndPoint));
    _logService.SendLog(KGLogType::Error, "KGHttpService", "PostRequest",
        fmt::format("url: {}\npayload: {}\nError: {}", _serverEndPoint, BodyWithoutSecrets(requestID, json),
            response.error));
}

} // namespace KGInfrastructure
