/*
 * Ships log messages to a remote address, one request for each. SendLog drops a message when the
 * service is off or has no address yet; otherwise a coroutine adds the identity, wraps the message
 * in an entry, posts it and writes the outcome to the console. The caller never waits and never
 * learns of a failure.
 */
#include "player/diagnostics/CoralogixService.h"

#include "engine/Runtime.h"
#include "framework/http/WebRequest.h"
#include "framework/utils/ClientInfo.h"
#include "platform/Device.h"
#include "player/accounts/AuthenticationService.h"
#include "player/accounts/UserService.h"

namespace KGInfrastructure {
namespace {

using Level = Platform::Console::Level;

constexpr double TimeoutSeconds = 20;

// Errors come before the services are installed too, so these are looked up rather than injected.
void AddIdentity(JsonObject& message)
{
    const auto* users = ServiceLocator::Find<UserService>();
    const auto* authentication = ServiceLocator::Find<AuthenticationService>();
    // The user service can exist without a record, before the log-in, so both are checked.
    // Whatever is not known yet is sent as an empty string.
    message["userID"] = users && users->userData ? users->userData->id : "";
    message["deviceID"] = ClientInfo::DeviceIdentifier();
    message["kgId"] = authentication ? authentication->KorvGamesIdentifier().value_or("") : "";
    message["clientVersion"] = ClientInfo::ClientVersion();
}

} // namespace

void CoralogixService::SendLog(JsonObject message, CoralogixSeverityType type)
{
    // There is no address until the configuration has been downloaded.
    if (Configuration.ServiceToggle && !Configuration.CoralogixApiUrl.empty())
        StartSendingLog(std::move(message), type).Forget();
}

Task<> CoralogixService::StartSendingLog(JsonObject message, CoralogixSeverityType type)
{
    // Has to come before the entry is built, because the entry holds the message as finished text
    // and later changes would not reach it.
    AddIdentity(message);
    const JsonObject entry{{"applicationName", Configuration.ApplicationName},
        {"subsystemName", Configuration.SubsystemName}, {"deviceID", ClientInfo::DeviceIdentifier()},
        {"timestamp", Ports().clock.UnixMilliseconds()}, {"severity", type}, {"text", message.ToString()}};

    // The brackets make the single entry a JSON array of one.
    Platform::HttpRequest request = JsonPost(Configuration.CoralogixApiUrl, fmt::format("[{}]", entry.ToString()));
    request.headers.emplace_back("Authorization", "Bearer " + Configuration.PrivateKey);
    // Bounds how long the coroutine, and the message it holds, can wait for an answer.
    request.timeoutSeconds = TimeoutSeconds;

    const Platform::HttpResponse response = co_await SendWebRequest(std::move(request));
    if (response.outcome == Platform::HttpOutcome::Success)
        Ports().console.Write(Level::Info, "Log sent to Coralogix successfully");
    else
        Ports().console.Write(Level::Error, "Failed to send log to Coralogix: " + response.error);
}

} // namespace KGInfrastructure
