/*
 * Wires the services through which a player advances, from levels and energy to the workshop, and
 * places their views. Equipment and the workshop live on pages of the home view and get the red
 * dot of their tab, while achievements, the factory and the skills tree have screens of their own.
 * The order of the AddService calls matters, so a new service has to be fitted in with care.
 */
#include "app/Scene.h"
#include "progression/energy/EnergyService.h"
#include "progression/equipment/EquipmentsService.h"
#include "progression/equipment/view/EquipmentInfoPopUp.h"
#include "progression/equipment/view/EquipmentView.h"
#include "progression/factory/FactoryService.h"
#include "progression/factory/view/FactoryView.h"
#include "progression/levels/LevelsService.h"
#include "progression/missions/AchievementService.h"
#include "progression/missions/view/AchievementView.h"
#include "progression/skillstree/SkillsTreeService.h"
#include "progression/skillstree/view/SkillsTreeView.h"
#include "progression/statistics/StatisticsService.h"
#include "progression/vip/VipService.h"
#include "progression/vip/view/VIPInfoPopUp.h"
#include "progression/workshop/WorkshopService.h"
#include "progression/workshop/view/WorkshopView.h"
#include "ui/home/HomeService.h"
#include "ui/home/view/HomeTab.h"
#include "ui/home/view/HomeView.h"
#include "ui/home/view/TopBar.h"
#include "ui/popups/PopUpService.h"

namespace App {

void WireProgression(Scene& scene)
{
    // The home view and the pop-up service are used without a check, so both must be in the scene
    // before this runs.
    HomeView& home = *scene.home;
    scene.AddService<Levels::LevelsService>(home.Bar());
    scene.AddService<Energy::EnergyService>(std::vector<Ref<Text>>{home.Bar().energyFillText});

    // The owners of items come first: equipment before VIP, and both before the workshop.
    auto& equipment = home.Page(HomeMode::Equipment).Add(Make<Equipments::EquipmentView>().Fill());
    // The service is built with its view and the tab's red dot, so the view has to be on the page
    // first. The reference is kept because the lock and the button below read the service's
    // configuration.
    auto& equipments =
        scene.AddService<Equipments::EquipmentsService>(equipment, home.Tab(HomeMode::Equipment).RedDot());
    // Tab and button depend on the same condition. The button goes to HomeService directly and not
    // through the tab, so it makes the test itself; while the condition isn't met, a press does
    // nothing.
    home.Tab(HomeMode::Equipment).LockUntil(equipments.Configuration.condition);
    scene.OnButton(ButtonID::OpenEquipment, [&equipments] {
        if (KGConditionExtensions::IsConditionMet(equipments.Configuration.condition))
            ServiceLocator::Get<HomeService>().OpenScenario(HomeMode::Equipment);
    });
    scene.popUpService->Register<Equipments::EquipmentInfoPopUp>();

    scene.AddService<VIP::VipService>();
    scene.popUpService->Register<VIP::VIPInfoPopUp>();

    auto& missions = scene.AddScreen(ScreenID::AchievementScreen, Make<Achievements::AchievementView>());
    scene.AddService<Achievements::AchievementService>(missions);

    scene.AddService<Statistics::StatisticsService>();
    // The factory is closed: its screen is there, but nothing opens it.
    auto& factoryScreen = scene.AddScreen(ScreenID::FactoryScreen, Make<Factory::FactoryView>());
    // Like the others with a screen, this service takes its view in the constructor, so AddScreen
    // comes first.
    auto& factory = scene.AddService<Factory::FactoryService>(factoryScreen);
    scene.OnButton(ButtonID::OpenFactoryScenario, [&factory] { factory.OpenFactory(); });

    auto& skillsTree = scene.AddScreen(ScreenID::SkillsTreeScreen, Make<SkillsTree::SkillsTreeView>());
    scene.AddService<SkillsTree::SkillsTreeService>(skillsTree);

    // After the sources of bonuses, so that a frame's stats count what they have changed in that frame.
    auto& workshop = home.Page(HomeMode::Workshop).Add(Make<Workshop::WorkshopView>().Fill());
    scene.AddService<Workshop::WorkshopService>(workshop, home.Tab(HomeMode::Workshop).RedDot());
}

} // namespace App
