/*
 * Runs the daily gift in answer to signals. A new day marks a gift as waiting and hands VIP
 * players their rewards, log-in registers the badge and may open the pop-up, and a collection
 * raises the count and clears the mark. The waiting flag in the player's data ties these together:
 * the red dot, the badge and the pop-up all go by it.
 */
#include "events/dailyrewards/DailyRewardsService.h"

#include "base/TextFormat.h"
#include "events/dailyrewards/DailyRewardsSignals.h"
#include "events/dailyrewards/view/DailyRewardsPopUp.h"
#include "framework/signals/FrameworkSignals.h"
#include "framework/time/WorldTimeSignals.h"
#include "items/view/RewardsReceivedPopUpView.h"
#include "player/PlayerSignals.h"
#include "player/analytics/AnalyticsService.h"
#include "player/record/KGPlayer.h"
#include "player/worlds/WorldsSignals.h"
#include "progression/levels/LevelNamespace.h"
#include "progression/vip/VIPNamespace.h"
#include "progression/vip/VipService.h"
#include "ui/popups/PopUpService.h"

namespace DailyRewards {

void DailyRewardsService::Initialize()
{
    Subscribe<TickSignal>(&DailyRewardsService::Tick);
    Subscribe<DayMoveOnSignal>(&DailyRewardsService::OnNewDay);
    Subscribe<PlayerLoggedInSignal>(&DailyRewardsService::OnPlayerLoggedIn);
    Subscribe<DailyRewardsCollectedSignal>(&DailyRewardsService::OnDailyRewardsCollected);
}

void DailyRewardsService::OpenDailyRewardsPopUp(bool force)
{
    if (!Data().IsEligibleToCollectDailyRewards && !force)
        return;
    // The arguments hold copies, so a pop-up that is already open does not follow later changes to
    // the player's data.
    _popUpService->Open<DailyRewardsPopUp>(DailyRewardsPopUpArgs{Configuration, Data().TotalDailyRewardsCollectedDays,
        Data().IsEligibleToCollectDailyRewards});
}

Task<> DailyRewardsService::CloseDailyRewardsPopUp(float delay)
{
    co_await Delay(delay);
    SignalBus::Get<ClosePopUpSignal>().Invoke(TypeName<DailyRewardsPopUp>());
}

void DailyRewardsService::Tick()
{
    // The dot is set anew on each tick while there is a player, so code that changes the flag need
    // not touch it.
    if (Player())
        _redIndicator->SetActive(Data().IsEligibleToCollectDailyRewards);
}

void DailyRewardsService::OnNewDay(const KGDate& date)
{
    const std::string day = WriteJson(date);
    _analyticsService->Send(AnalyticEvent::NewDay, {{"date", day}});
    // Set before the VIP check, which returns early for other players. It is a flag and not a
    // count, so two new days without a collection still leave one gift.
    Data().IsEligibleToCollectDailyRewards = true;

    const int vip = Player()->GetNamespace<VIP::VIPNamespace>().VIP();
    if (vip < 1)
        return;
    const std::vector<Items::ItemState> rewards =
        VIP::EntryOfLevel(ServiceLocator::Get<VIP::VipService>().Configuration.dailyRewardsPerVIPLevel, vip);
    _popUpService->Open<Items::RewardsReceivedPopUpView>(
        Items::RewardsReceivedPopUpViewArgs{"VIP Daily Rewards", rewards, Items::RewardsContextType::VIPDailyRewards});
    _analyticsService->Send(AnalyticEvent::VIPRewardsClaimed,
        {{"vip", vip}, {"rewards", WriteJson(rewards)}, {"date", day}});
}

void DailyRewardsService::OnPlayerLoggedIn()
{
    // The badge forces the pop-up open, so it also works after today's gift is collected.
    _badgeService->RegisterBadge(
        _badge, Configuration.BadgeData, [this] { OpenDailyRewardsPopUp(true); },
        [this] { return Data().IsEligibleToCollectDailyRewards; });

    const auto& level = Player()->GetNamespace<Levels::LevelNamespace>();
    // A player at level 1 without experience is not met by the pop-up at log-in; the first
    // experience gained ends that.
    const bool newPlayer = level.Level() <= 1 && level.Exp() == 0;
    if (!newPlayer)
        OpenDailyRewardsPopUp(false);
}

void DailyRewardsService::OnDailyRewardsCollected(const Items::ItemState& reward)
{
    // Count and flag change before the signal, so that the state it replicates has both. The event
    // below also reads the new count: the collection that takes it from 6 to 7 is sent as day 7.
    ++Data().TotalDailyRewardsCollectedDays;
    Data().IsEligibleToCollectDailyRewards = false;
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("daily_rewards_collected");
    _analyticsService->Send(AnalyticEvent::DailyRewardsCollected,
        {{"day", Data().TotalDailyRewardsCollectedDays}, {"reward_type", NameOf(reward.Type)},
            {"reward_amount", FormatNumber(reward.amount, "F0")}});
    // The closing is not awaited, so this handler returns without waiting for the delay.
    CloseDailyRewardsPopUp(0).Forget();
}

} // namespace DailyRewards
