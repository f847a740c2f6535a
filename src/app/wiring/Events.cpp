#include "app/Scene.h"
#include "events/dailyrewards/DailyRewardsService.h"
#include "events/dailyrewards/view/DailyRewardsPopUp.h"
#include "events/farm/FarmService.h"
#include "events/farm/view/FarmEntrancePopUp.h"
#include "events/idlerewards/IdleRewardsService.h"
#include "events/idlerewards/IdleRewardsSignals.h"
#include "events/idlerewards/view/IdleRewardsPopUp.h"
#include "events/luckywheel/LuckyWheelService.h"
#include "events/luckywheel/view/LuckyWheelPopUp.h"
#include "events/seasonpass/SeasonPassService.h"
#include "events/treasurehunt/TreasureHuntService.h"
#include "events/treasurehunt/view/TreasureHuntPopUpView.h"
#include "ui/popups/PopUpService.h"
#include "ui/settings/view/SettingsMenuView.h"

namespace App {

void WireEvents(Scene& scene)
{
    scene.AddService<SeasonPass::SeasonPassService>();

    auto& dailyRewards = scene.AddService<DailyRewards::DailyRewardsService>(*scene.sideMenu->dailyRewardsRedIndicator);
    scene.popUpService->Register<DailyRewards::DailyRewardsPopUp>();
    scene.OnButton(ButtonID::OpenDailyLoginGift, [&dailyRewards] { dailyRewards.OpenDailyRewardsPopUp(true); });

    scene.AddService<LuckyWheel::LuckyWheelService>();
    scene.popUpService->Register<LuckyWheel::LuckyWheelPopUp>();

    scene.AddService<IdleRewards::IdleRewardsService>();
    scene.popUpService->Register<IdleRewards::IdleRewardsPopUp>();
    scene.OnButton(ButtonID::OpenIdleRewards,
        [] { SignalBus::Get<IdleRewards::OpenIdleRewardsPopUpSignal>().Invoke(); });

    scene.AddService<Farm::FarmService>();
    scene.popUpService->Register<Farm::FarmEntrancePopUp>();

    scene.AddService<TreasureHunt::TreasureHuntService>();
    scene.popUpService->Register<TreasureHunt::TreasureHuntPopUpView>();
}

} // namespace App
