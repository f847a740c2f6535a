#pragma once

#include "framework/services/KGService.h"

namespace KGInfrastructure {
class AnalyticsService;
class PopUpService;
class UserService;
} // namespace KGInfrastructure

namespace Duels {
struct DuelCompletedPayload;
}

namespace Social {
class SocialService;
}

namespace RateUs {

struct RateUsConfiguration : Configuration {
    bool enable = false;
    // The lowest stage progress at which a won duel asks.
    int StageTrigger = 0;
    // Granted for going to the store page.
    int GemsReward = 0;

    RECORD(RateUsConfiguration, REMOTE_FIELD_AS(enable, "Enable"), REMOTE_FIELD_AS(StageTrigger, "StageTrigger"),
        REMOTE_FIELD_AS(GemsReward, "GemsReward"));
};

// Asks once per account, after a won duel from the configured stage on, for a rating in the store. Whatever the player
// answers, the account is not asked again: the flag is set as the question opens.
class RateUsService : public KGService<RateUsConfiguration> {
public:
    void Initialize() override;

private:
    void OnDuelCompleted(const Duels::DuelCompletedPayload& payload);
    void OnRateClicked();
    void OnRateUsLaterClicked();

    Injected<UserService> _userService{this};
    Injected<PopUpService> _popUpService{this};
    Injected<AnalyticsService> _analyticsService{this};
    Injected<Social::SocialService> _socialService{this};
};

} // namespace RateUs
