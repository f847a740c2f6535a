/*
 * Owns the one realtime client, keeps its address in step with the configuration and hands out
 * references that share it. Initialize sets the address, follows later changes and starts the
 * dependency check; IsReady turns true when that check has ended, well or badly.
 */
#include "player/realtime/FirebaseService.h"

#include "engine/Runtime.h"
#include "framework/logging/KGLogService.h"
#include "platform/Device.h"
#include "player/realtime/RealtimeClient.h"

namespace KGInfrastructure {

FirebaseService::FirebaseService(DependencyCheck checkDependencies)
    : _checkDependencies(std::move(checkDependencies)), _client(std::make_shared<RealtimeClient>())
{
}

void FirebaseService::Initialize()
{
    _isInitialized = false;
    FollowConfiguration();
    // References hold the same client object, so a new address also reaches those handed out
    // earlier.
    Subscribe<GameConfigurationHasChangedSignal>(&FirebaseService::FollowConfiguration);
    InitFirebase().Forget();
}

Task<> FirebaseService::InitFirebase()
{
    try {
        // An empty check counts as available.
        const DependencyStatus status =
            _checkDependencies ? co_await _checkDependencies() : DependencyStatus::Available;
        if (status == DependencyStatus::Available)
            Ports().console.Write(Platform::Console::Level::Info, "Firebase initialized successfully.");
        else
            LogUnresolved(NameOf(status));
    } catch (const std::exception& error) {
        LogUnresolved(error.what());
    }
    // Reached after a failed check or a caught exception too; otherwise the blocked start would
    // never go on.
    _isInitialized = true;
}

void FirebaseService::FollowConfiguration()
{
    _client->baseUrl = Configuration.DatabaseUrl;
    // RealtimeClient::Url puts a slash before each key, so "/realtime//" is cut to "/realtime"
    // first.
    while (_client->baseUrl.ends_with('/'))
        _client->baseUrl.pop_back();
}

DatabaseReference FirebaseService::GetReference(std::string_view path) const
{
    if (path.starts_with('/'))
        path.remove_prefix(1);
    if (path.ends_with('/'))
        path.remove_suffix(1);
    std::vector<std::string> keys;
    // For "Servers/1" the ends are 7 and 9, giving "Servers" and "1". An empty path skips the loop
    // and means the root; "a//b" yields an empty segment, which CheckDatabaseKey rejects by
    // throwing.
    for (std::size_t start = 0; !path.empty() && start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        CheckDatabaseKey(path.substr(start, end - start));
        keys.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return RealtimeClient::Reference(_client, std::move(keys));
}

void FirebaseService::LogUnresolved(std::string_view reason) const
{
    _logService->SendLog(KGLogType::Error, "FirebaseService", "InitFirebase",
        fmt::format("Could not resolve all Firebase dependencies: {}", reason));
}

} // namespace KGInfrastructure
