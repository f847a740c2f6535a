#pragma once

#include "events/idlerewards/IdleRewardsConfiguration.h"
#include "events/idlerewards/IdleRewardsNamespace.h"
#include "framework/services/KGService.h"
#include "ui/badges/BadgeService.h"

namespace ConvertMaster {
class ConvertMasterService;
}

namespace KGInfrastructure {
class FeatureUnlockService;
class PopUpService;
class WorldTimeService;
} // namespace KGInfrastructure

namespace Reminders {
class PushNotificationService;
}

namespace IdleRewards {

struct ClaimIdleRewardsSignalPayload;

struct IdleRewardsPopUpArgs {
    std::function<int()> GetTotalSeconds;
    int MaxDuration = 0; // Seconds.
    double GoldPerHour = 0;
    double ExpPerHour = 0;
    std::function<std::vector<Items::ItemState>(int)> GetRewards;
    std::vector<Items::ItemType> BonusTypes;
    std::function<bool()> IsPremium;
};

// Pays for the time since the last claim: gold and experience by the hour, and extras by the minute, up to a cap that
// the VIP level raises. Premium members may claim double.
class IdleRewardsService : public KGService<IdleRewardsConfiguration, IdleRewardsNamespace> {
public:
    void Initialize() override;

    int GetMaxDuration() const;

    // The seconds since the last claim, from 0 up to the cap. A claim time that lies ahead of the clock counts as now.
    int GetTotalSeconds() const;
    int GetLeftSecondsToMaxDuration() const { return GetMaxDuration() - GetTotalSeconds(); }

    // Gold and experience always come first, also when they are 0; extras only from 1. The list is also what the
    // next claim pays.
    std::vector<Items::ItemState> GetRewards(int totalSeconds);

    void OnBadgeClicked();

private:
    void OnPlayerLoggedIn();
    void OnClaimIdleRewards(const ClaimIdleRewardsSignalPayload& payload);

    Injected<AnalyticsService> _analyticsService{this};
    Injected<BadgeService> _badgeService{this};
    Injected<ConvertMaster::ConvertMasterService> _convertMasterService{this};
    Injected<FeatureUnlockService> _featureUnlockService{this};
    Injected<PopUpService> _popUpService{this};
    Injected<Reminders::PushNotificationService> _pushNotificationService{this};
    Injected<WorldTimeService> _worldTimeService{this};
    BadgeSlot _badge;
    std::vector<Items::ItemState> _currentRewards;
};

} // namespace IdleRewards
