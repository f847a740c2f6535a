#pragma once

#include "events/dailyrewards/DailyRewardsConfiguration.h"
#include "events/dailyrewards/DailyRewardsNamespace.h"
#include "framework/conditions/KGBadgeData.h"
#include "framework/services/KGService.h"
#include "framework/time/KGDate.h"
#include "ui/badges/BadgeService.h"

namespace KGInfrastructure {
class PopUpService;
}

namespace DailyRewards {

struct DailyRewardsPopUpArgs {
    DailyRewardsConfiguration Configuration;
    int TotalDailyRewardsCollectedDays = 0;
    bool IsEligibleToCollectDailyRewards = false;

    RECORD(DailyRewardsPopUpArgs, FIELD(Configuration), FIELD(TotalDailyRewardsCollectedDays),
        FIELD(IsEligibleToCollectDailyRewards));
};

// The daily log-in gift: each server day on which the player plays, the next tile of a cycle of prizes may be
// collected. Missed days do not move the cycle on. At the day change it also hands VIP players their daily rewards.
// The pop-up opens by itself at log-in while a gift waits, and from the home screen's daily button at any time.
class DailyRewardsService : public KGService<DailyRewardsConfiguration, DailyRewardsNamespace> {
public:
    // The red dot of the daily button in the side menu.
    explicit DailyRewardsService(Node& redIndicator) : _redIndicator(redIndicator) {}

    void Initialize() override;

    // Without `force` only while today's gift waits.
    void OpenDailyRewardsPopUp(bool force);

    // On a later frame, so that the tile's claim finishes first.
    Task<> CloseDailyRewardsPopUp(float delay);

private:
    void Tick();
    void OnNewDay(const KGDate& date);
    void OnPlayerLoggedIn();
    void OnDailyRewardsCollected(const Items::ItemState& reward);

    Injected<AnalyticsService> _analyticsService{this};
    Injected<BadgeService> _badgeService{this};
    Injected<PopUpService> _popUpService{this};
    Ref<Node> _redIndicator;
    BadgeSlot _badge;
};

} // namespace DailyRewards
