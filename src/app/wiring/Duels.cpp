#include "app/Scene.h"
#include "duels/DuelsService.h"
#include "duels/view/DuelPanelView.h"
#include "duels/view/DuelsScreenView.h"
#include "ui/home/view/HomeView.h"

namespace App {

void WireDuels(Scene& scene)
{
    auto& screen = scene.AddScreen(ScreenID::DuelsScreen, Make<Duels::DuelsScreenView>());
    auto& panel = scene.home->Page(HomeMode::Stage).Add(Make<Duels::DuelPanelView>().Fill());
    scene.AddService<Duels::DuelsService>(screen, panel);
}

} // namespace App
