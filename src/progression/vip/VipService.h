#pragma once

#include "framework/services/KGService.h"
#include "progression/vip/VIPConfiguration.h"
#include "progression/vip/VIPNamespace.h"
#include "ui/badges/BadgeService.h"

namespace KGInfrastructure {
class FeatureUnlockService;
class PopUpService;
} // namespace KGInfrastructure

namespace VIP {

// Turns VIP points into levels, and hands out what the levels and the membership bring: the gifts, the longer idle
// rewards and the avatar frame. The daily rewards and the combat stats fetch their share themselves.
class VipService : public KGService<VIPConfiguration, VIPNamespace> {
public:
    void Initialize() override;

    // The largest integer at the top level, which is never left.
    std::int64_t GetPointsToUpVIPLevel(int vipLevel) const;

    // Those of the player's level. A level's bonuses replace those of the levels below it.
    const std::vector<Effects::EffectData>& GetActiveEffects() const;

    void Open();

    // A level's gift can be claimed once, when the level has been reached. ClaimGift tells whether it was granted.
    bool IsClaimed(int level) const;
    bool IsEligibleToClaim(int level) const { return Data().VIP() >= level && !IsClaimed(level); }
    bool ClaimGift(int level);

private:
    void Tick();
    void OnPlayerLoggedIn();
    void OnPlayerVIPPointsChanged();
    bool HasUnclaimedGift() const;

    Injected<BadgeService> _badgeService{this};
    Injected<AnalyticsService> _analyticsService{this};
    Injected<FeatureUnlockService> _featureUnlockService{this};
    Injected<PopUpService> _popUpService{this};
    BadgeSlot _badge;
};

} // namespace VIP
