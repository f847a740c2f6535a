/*
 * Creates the home screen with its services and maps the buttons that lead to its pages. It fills
 * in the scene's home pointer, which the eggs, duels and events later use to place their own
 * views, so it has to run before them.
 */
#include "app/Scene.h"
#include "ui/badges/BadgeService.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/featureunlock/view/FeatureUnlockPopUp.h"
#include "ui/home/HomeService.h"
#include "ui/home/view/HomeView.h"
#include "ui/home/view/RewardFlyInView.h"
#include "ui/popups/PopUpService.h"

namespace App {

void WireHome(Scene& scene)
{
    // Set before anything else, as the next two services are built from the view behind this
    // pointer.
    scene.home = &scene.AddScreen(ScreenID::HomeScreen, Make<HomeView>());
    auto& home = scene.AddService<HomeService>(*scene.home, scene.screens.Add(Make<RewardFlyInView>().Fill()));
    scene.AddService<BadgeService>(scene.home->Badges());

    scene.AddService<FeatureUnlockService>();
    scene.popUpService->Register<FeatureUnlockPopUp>();

    // The actions keep a reference to the service, not a copy.
    scene.OnButton(ButtonID::EnterHomeScreen, [&home] { home.EnterHome(); });
    scene.OnButton(ButtonID::OpenWorkshopScenario, [&home] { home.OpenScenario(HomeMode::Workshop); });
    scene.OnButton(ButtonID::OpenInventoryScenario, [&home] { home.OpenScenario(HomeMode::Inventory); });
    scene.OnButton(ButtonID::OpenStageScenario, [&home] { home.OpenScenario(HomeMode::Stage); });

    // The clans and the equipment put their own conditions in front of these two.
    scene.OnButton(ButtonID::OpenClans, [&home] { home.OpenScenario(HomeMode::Clan); });
    scene.OnButton(ButtonID::OpenEquipment, [&home] { home.OpenScenario(HomeMode::Equipment); });
}

} // namespace App
