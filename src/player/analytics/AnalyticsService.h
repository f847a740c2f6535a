#pragma once

#include "framework/services/KGService.h"
#include "player/analytics/AnalyticsConfiguration.h"

namespace KGInfrastructure {

class AuthenticationService;
class UserService;
class WorldTimeService;

// Collects the game's events, adds who and when to each, and sends them to the backend in batches, once.
//
//     _analyticsService->Send(AnalyticEvent::BadgeClicked, {{"type", id}});
class AnalyticsService : public KGService<AnalyticsConfiguration> {
public:
    void Initialize() override;

    // May be called before the service is initialized. Keys that the sender has set are never overwritten.
    void Send(AnalyticEvent eventName, JsonObject props = {});

    // Whether the settings let an event through, for a sender whose properties are costly to gather.
    bool IsWanted(AnalyticEvent eventName) const;

    // Sends what is queued now, instead of with the next batch.
    void PushAnalytics();

    // "VIPPackageClaimed" gives "vip_package_claimed".
    static std::string ToSnakeCase(std::string_view input);

private:
    void Update() override;
    void OnGameLoaded();
    void OnDataSaveRequestSent(const std::string& source);
    void OnDataSavedSuccessfully();

    Task<> SendOnceInitialized(AnalyticEvent eventName, JsonObject props);
    void AddCommonKeys(AnalyticEvent eventName, JsonObject& props) const;

    Injected<WorldTimeService> _worldTimeService{this};
    Injected<UserService> _userService{this};
    Injected<AuthenticationService> _authenticationService{this};
    std::vector<JsonObject> _analyticsQueue;
    std::int64_t _tickCounter = 0;
    bool _isInitialized = false;
};

} // namespace KGInfrastructure
