/*
 * Raises the VIP level as points come in and grants what the level brings. A change of points
 * arrives as VIPPointsBroadcastSignal and may lift the level several times; Tick then applies the
 * membership's avatar frame and the level's idle time. Gifts are not handed out on the way: they
 * wait for ClaimGift, and the badge asks HasUnclaimedGift whether one is left.
 */
#include "progression/vip/VipService.h"

#include "base/Numbers.h"
#include "events/idlerewards/IdleRewardsNamespace.h"
#include "framework/time/WorldTimeSignals.h"
#include "player/analytics/AnalyticsService.h"
#include "player/record/KGPlayer.h"
#include "player/record/ProfileNamespace.h"
#include "player/worlds/WorldsSignals.h"
#include "progression/vip/VIPSignals.h"
#include "progression/vip/view/VIPInfoPopUp.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/popups/PopUpService.h"

#include <algorithm>
#include <limits>

namespace VIP {

void VipService::Initialize()
{
    Subscribe<TickSignal>(&VipService::Tick);
    Subscribe<PlayerLoggedInSignal>(&VipService::OnPlayerLoggedIn);
    Subscribe<VIPPointsBroadcastSignal>(&VipService::OnPlayerVIPPointsChanged);
}

std::int64_t VipService::GetPointsToUpVIPLevel(int vipLevel) const
{
    // An int can never reach this value, which is what ends the loop in OnPlayerVIPPointsChanged
    // at the top level.
    if (vipLevel >= Configuration.amountOfVIPLevels)
        return std::numeric_limits<std::int64_t>::max();
    return Configuration.amountOfPointsToUpVIPLevel.at(std::size_t(vipLevel));
}

const std::vector<Effects::EffectData>& VipService::GetActiveEffects() const
{
    return EntryOfLevel(Configuration.VIPEffectsPerLevel, Data().VIP());
}

void VipService::Open()
{
    _popUpService->Open<VIPInfoPopUp>();
}

bool VipService::IsClaimed(int level) const
{
    return std::ranges::count(Data().ClaimedVIPRewards, level) > 0;
}

bool VipService::ClaimGift(int level)
{
    if (!IsEligibleToClaim(level))
        return false;
    // Recorded before the rewards are used, so a second claim set off by one of them is already
    // refused.
    Data().ClaimedVIPRewards.push_back(level);
    // Runs over a copy, so the loop does not depend on the configured list staying unchanged while
    // rewards are used.
    for (const Items::ItemState& reward : std::vector(EntryOfLevel(Configuration.VIPRewards, level)))
        reward.Use();
    _analyticsService->Send(AnalyticEvent::VIPPackageClaimed, {{"vip_pack_index", level}});
    return true;
}

void VipService::Tick()
{
    if (!Player())
        return;
    if (Data().IsPremium())
        Player()->GetNamespace<ProfileNamespace>().AddAvatarFrameType(KGAvatarFrameType::Premium);
    if (Data().VIP() > 0) {
        // A saved level above the configured ones gets the last entry. At level 0 the extra time
        // is not written at all.
        const int hours = EntryOfLevel(Configuration.VIPExtraIdleDuration, Data().VIP());
        // From hours to seconds: 3 becomes 10,800. A product too large for an int stays at the
        // limit.
        Player()->GetNamespace<IdleRewards::IdleRewardsNamespace>().ExtraMaxSecondsForIdleRewards =
            SaturatingMultiply(hours, 3600);
    }
}

void VipService::OnPlayerLoggedIn()
{
    const KGBadgeData& badge = Configuration.badgeData;
    _badgeService->RegisterBadge(_badge, badge, [this] { Open(); }, [this] { return HasUnclaimedGift(); });
    _featureUnlockService->Register({.Name = badge.Title,
        .Description = "Gain powerful perks, milestone rewards, and daily bonuses based on your VIP level.",
        .Sprite = badge.IconId,
        .Condition = badge.Condition});
}

void VipService::OnPlayerVIPPointsChanged()
{
    // Points are totals and are not spent. With thresholds 100, 300 and 600, a player at level 0
    // with 350 points passes 100 and 300 and stops at level 2. Fewer points never lower the level.
    while (Data().VIPPoints() >= GetPointsToUpVIPLevel(Data().VIP())) {
        Data().SetVIP(Data().VIP() + 1);
        // Raised after the level is stored, so listeners that read it find the new one, and once
        // per step: 1, then 2.
        SignalBus::Get<PlayerVIPLevelUpSignal>().Invoke(Data().VIP());
    }
}

bool VipService::HasUnclaimedGift() const
{
    // Bounded by both numbers: a saved level of 12 with 10 configured checks 1 to 10, as the
    // levels above have no page to claim on.
    for (int level = 1; level <= std::min(Data().VIP(), Configuration.amountOfVIPLevels); ++level)
        if (!IsClaimed(level))
            return true;
    return false;
}

} // namespace VIP
