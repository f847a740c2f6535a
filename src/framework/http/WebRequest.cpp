/*
 * Bridges the port's callback-style HTTP to a task that can be awaited.
 */
#include "framework/http/WebRequest.h"

#include "engine/Runtime.h"
#include "engine/tasks/Take.h"

namespace KGInfrastructure {

Task<Platform::HttpResponse> SendWebRequest(Platform::HttpRequest request)
{
    std::optional<Runtime::QuitHold> quitHold;
    if (request.method == "POST")
        quitHold.emplace();

    // The callback holds its own copy, so an answer can still be delivered after this coroutine
    // has gone.
    const CompletionSource<Platform::HttpResponse> answer;
    const auto id = Ports().http.Send(std::move(request),
        [answer](Platform::HttpResponse response) { answer.TrySetResult(std::move(response)); });
    // Runs on every way out, also when the task is dropped while waiting.
    const ScopeGuard drop([id] { Ports().http.Abort(id); });
    co_return co_await Take(answer.GetTask());
}

Platform::HttpRequest JsonPost(std::string url, std::string json)
{
    return {.method = "POST",
        .url = std::move(url),
        .headers = {{"Content-Type", "application/json"}},
        .body = std::move(json)};
}

} // namespace KGInfrastructure
