/*
 * Decides after a duel whether to ask for a rating, and acts on the answer. A duel that passes the
 * checks marks the account and opens the pop-up, which reports back by signal. "Rate" opens the
 * store page and grants the gems, while "Later" is just recorded for analytics.
 */
#include "shell/rateus/RateUsService.h"

#include "duels/DuelsNamespace.h"
#include "duels/DuelsSignals.h"
#include "items/ItemState.h"
#include "player/PlayerSignals.h"
#include "player/accounts/UserService.h"
#include "player/analytics/AnalyticsService.h"
#include "player/record/KGPlayer.h"
#include "shell/links/SocialService.h"
#include "shell/rateus/RateUsSignals.h"
#include "shell/rateus/view/RateUsPopUp.h"
#include "ui/home/HomeSignals.h"
#include "ui/popups/PopUpService.h"

namespace RateUs {

void RateUsService::Initialize()
{
    Subscribe<RateButtonClickedSignal>(&RateUsService::OnRateClicked);
    Subscribe<RateUsLaterButtonClickedSignal>(&RateUsService::OnRateUsLaterClicked);
    Subscribe<Duels::DuelCompletedSignal>(&RateUsService::OnDuelCompleted);
}

void RateUsService::OnDuelCompleted(const Duels::DuelCompletedPayload& payload)
{
    if (!Configuration.enable || !payload.IsWinner || !Player())
        return;
    // The stage itself counts: with StageTrigger at 5, a progress of 4 does not ask and 5 does.
    if (Player()->GetNamespace<Duels::DuelsNamespace>().Progression.Progress < Configuration.StageTrigger)
        return;
    UserData& user = _userService->User();
    if (user.alreadyRated)
        return;
    // Marked and sent to be saved before the pop-up opens, so that leaving the game without an
    // answer does not bring the question back.
    user.alreadyRated = true;
    _userService->SaveUserData().Forget();
    // It waits behind the duel's results.
    _popUpService->Open<RateUsPopUp>();
}

void RateUsService::OnRateClicked()
{
    _socialService->OpenApplicationStore();
    // The gift is for the tap: nothing here learns whether a rating was really given.
    const Items::ItemState reward = Items::ItemState::CreateItem(Items::ItemType::Gems, Configuration.GemsReward);
    SignalBus::Get<TriggerHomeRewardsSignal>().Invoke({reward});
    reward.Use();
    _analyticsService->Send(AnalyticEvent::RateUs, {{"source", "RateButton"}});
    // Stays behind Use(), so that the state is replicated after the gift has been applied.
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("rate_us");
}

void RateUsService::OnRateUsLaterClicked()
{
    _analyticsService->Send(AnalyticEvent::RateUs, {{"source", "LaterButton"}});
}

} // namespace RateUs
