/*
 * Leads from the lobby badge to a farm duel: log-in registers the badge, the badge opens the
 * entrance pop-up, and its confirm action calls EnterFarm, which raises the duels' signal.
 */
#include "events/farm/FarmService.h"

#include "duels/DuelsEntry.h"
#include "events/farm/view/FarmEntrancePopUp.h"
#include "player/worlds/WorldsSignals.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/popups/PopUpService.h"

namespace Farm {

void FarmService::Initialize()
{
    Subscribe<PlayerLoggedInSignal>(&FarmService::OnPlayerLoggedIn);
}

void FarmService::OnPlayerLoggedIn()
{
    const KGBadgeData& badge = Configuration.BadgeData;
    // The last function decides on the red dot, which the farm never shows.
    _badgeService->RegisterBadge(_badge, badge, [this] { OpenEntrancePopUp(); }, [] { return false; });
    _featureUnlockService->Register({.Name = "Farm",
        .Description = "Smash the farm eggs to earn Gold & EXP before time runs out.",
        .State = KGGameState::Lobby,
        .Sprite = badge.IconId,
        .Condition = badge.Condition});
}

void FarmService::OpenEntrancePopUp()
{
    _popUpService->Open<FarmEntrancePopUp>(
        FarmEntrancePopUpArgs{Configuration.BadgeData.IconId, Configuration.EntranceCost, [this] { EnterFarm(); }});
}

void FarmService::EnterFarm()
{
    // The scarecrow is the whole enemy side, and its id is read when the player confirms.
    SignalBus::Get<Duels::EnterDuelsSignal>().Invoke(
        {.Mode = Duels::DuelMode::Farm, .EnemyEggs = {Eggs::EggInfo(Configuration.ScarecrowId)}});
}

} // namespace Farm
