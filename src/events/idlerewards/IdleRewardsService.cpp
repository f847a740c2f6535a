/*
 * Works out what has piled up since the last claim and pays it. The badge, the home button and
 * log-in all lead to OnBadgeClicked, which hands the pop-up functions to call back for the time
 * and the rewards. GetRewards stores each list that it returns, and the claim signal pays the
 * stored list, so a claim needs an earlier GetRewards.
 */
#include "events/idlerewards/IdleRewardsService.h"

#include "base/Numbers.h"
#include "events/idlerewards/IdleRewardsSignals.h"
#include "events/idlerewards/view/IdleRewardsPopUp.h"
#include "framework/time/WorldTimeService.h"
#include "items/convert/ConvertMasterService.h"
#include "player/analytics/AnalyticsService.h"
#include "player/record/KGPlayer.h"
#include "player/worlds/WorldsSignals.h"
#include "progression/vip/VIPNamespace.h"
#include "shell/reminders/PushNotificationService.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/home/HomeSignals.h"
#include "ui/popups/PopUpService.h"

#include <algorithm>

namespace IdleRewards {

using Items::ItemState;
using Items::ItemType;

void IdleRewardsService::Initialize()
{
    Subscribe<OpenIdleRewardsPopUpSignal>(&IdleRewardsService::OnBadgeClicked);
    Subscribe<PlayerLoggedInSignal>(&IdleRewardsService::OnPlayerLoggedIn);
    Subscribe<ClaimIdleRewardsSignal>(&IdleRewardsService::OnClaimIdleRewards);
}

int IdleRewardsService::GetMaxDuration() const
{
    // A sum too large for an int stays at the limit instead of wrapping to a negative cap.
    return SaturatingAdd(Data().ExtraMaxSecondsForIdleRewards, Configuration.maxIdleRewardsDuration);
}

int IdleRewardsService::GetTotalSeconds() const
{
    const std::int64_t now = _worldTimeService->GetServerTimestamp();
    const float elapsed = float(now - Data().LastIdleRewardsClaimedTimestamp) / 1000.0f;
    // std::clamp needs an upper bound that is not below the lower one, hence the max with 0.
    return std::clamp(ToInt(elapsed), 0, std::max(GetMaxDuration(), 0));
}

std::vector<ItemState> IdleRewardsService::GetRewards(int totalSeconds)
{
    const double hours = totalSeconds / 3600.0;
    // At 5400 seconds, 1.5 hours, a rate of 2 bags an hour gives 3 bags, which Cast turns into
    // plain gold or experience.
    _currentRewards = {
        ItemState::CreateItem(ItemType::Gold,
            _convertMasterService->Cast(hours * Configuration.GoldPerHour.amount, ItemType::SegmentedGold)),
        ItemState::CreateItem(ItemType::Exp,
            _convertMasterService->Cast(hours * Configuration.ExpPerHour.amount, ItemType::SegmentedExp)),
    };
    const float minutes = float(totalSeconds) / 60;
    for (const ItemState& extra : Configuration.extraRewards) {
        // The 10000 cancels out on the next line. After 90 minutes, an extra of amount 1 that
        // needs 60 gets a factor of 15000 and so an amount of 1.5.
        const float factor = minutes / float(MinutesRequired(extra)) * 10000;
        const double amount = extra.amount * double(factor) / 10000;
        if (amount >= 1)
            _currentRewards.push_back(ItemState::CreateItem(extra.Type, extra.Rarity, amount));
    }
    return _currentRewards;
}

void IdleRewardsService::OnBadgeClicked()
{
    // Tested here so that opening at log-in and from the home button obeys the badge's condition
    // too.
    if (!IsConditionMet(Configuration.badgeData.Condition))
        return;
    std::vector<ItemType> bonusTypes;
    for (const ItemState& extra : Configuration.extraRewards)
        bonusTypes.push_back(extra.Type);
    // Time, rewards and premium are functions, so the open pop-up can follow them; the cap and
    // hourly rates stay as they were at opening.
    _popUpService->Open<IdleRewardsPopUp>(IdleRewardsPopUpArgs{.GetTotalSeconds = [this] { return GetTotalSeconds(); },
        .MaxDuration = GetMaxDuration(),
        .GoldPerHour = _convertMasterService->Cast(Configuration.GoldPerHour.amount, ItemType::SegmentedGold),
        .ExpPerHour = _convertMasterService->Cast(Configuration.ExpPerHour.amount, ItemType::SegmentedExp),
        .GetRewards = [this](int seconds) { return GetRewards(seconds); },
        .BonusTypes = std::move(bonusTypes),
        .IsPremium = [this] { return Player() && Player()->GetNamespace<VIP::VIPNamespace>().IsPremium(); }});
}

void IdleRewardsService::OnClaimIdleRewards(const ClaimIdleRewardsSignalPayload& payload)
{
    // The new period starts now, while the payment is the list from the last GetRewards, not a
    // fresh calculation.
    Data().LastIdleRewardsClaimedTimestamp = _worldTimeService->GetServerTimestamp();
    if (payload.IsDouble)
        for (ItemState& reward : _currentRewards)
            reward.amount *= 2;
    // Taking the list leaves it empty, so a second claim pays nothing until GetRewards has run
    // again.
    const std::vector<ItemState> rewards = std::exchange(_currentRewards, {});
    SignalBus::Get<TriggerHomeRewardsSignal>().Invoke(rewards);
    for (const ItemState& reward : rewards)
        reward.Use();
    _analyticsService->Send(AnalyticEvent::IdleRewardsClaimed,
        {{"rewards", WriteJson(rewards)}, {"is_double", payload.IsDouble}});
}

void IdleRewardsService::OnPlayerLoggedIn()
{
    const KGBadgeData& badge = Configuration.badgeData;
    _badgeService->RegisterBadge(
        _badge, badge, [this] { OnBadgeClicked(); },
        [this] { return GetTotalSeconds() >= Configuration.minimumSecondsToTrigger; });
    // The seconds until the cap is reached, 0 once it is full.
    _pushNotificationService->Register({"idle_rewards", [this] { return GetLeftSecondsToMaxDuration(); }});
    if (GetTotalSeconds() >= Configuration.minimumSecondsToTrigger)
        OnBadgeClicked();
    _featureUnlockService->Register({.Name = "Idle Rewards",
        .Description = "Even when you're not playing, your rewards keep stacking up!",
        .State = KGGameState::Lobby,
        .Sprite = badge.IconId,
        .Condition = badge.Condition});
}

} // namespace IdleRewards
