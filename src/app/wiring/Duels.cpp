#include "app/Scene.h"
#include "duels/DuelsService.h"
#include "duels/view/DuelPanelView.h"
#include "duels/view/DuelsScreenView.h"
#include "skills/DuelSkillManager.h"
#include "ui/home/view/HomeView.h"

namespace App {

void WireDuels(Scene& scene)
{
    auto& screen = scene.AddScreen(ScreenID::DuelsScreen, Make<Duels::DuelsScreenView>());
    auto& panel = scene.home->Page(HomeMode::Stage).Add(Make<Duels::DuelPanelView>().Fill());
    auto& duels = scene.AddService<Duels::DuelsService>(screen, panel);
    // The skills run on the duel screen, and the duel's settings give each its record when they are parsed.
    Duels::AddDuelSkills(screen, duels.Configuration.registeredSkillManagers);
    scene.OnButton(ButtonID::OpenDuels, [&duels] { duels.EnterDuels(Duels::DuelMode::PVE); });
}

} // namespace App
