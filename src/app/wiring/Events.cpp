#include "app/Scene.h"
#include "events/dailyrewards/DailyRewardsService.h"
#include "events/dailyrewards/view/DailyRewardsPopUp.h"
#include "events/luckywheel/LuckyWheelService.h"
#include "events/luckywheel/view/LuckyWheelPopUp.h"
#include "events/seasonpass/SeasonPassService.h"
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
}

} // namespace App
