#include "app/Scene.h"
#include "events/pirate/PirateService.h"
#include "events/pirate/view/PirateView.h"
#include "events/seasonpass/SeasonPassService.h"
#include "ui/badges/view/BadgesView.h"
#include "ui/badges/view/KGBadgeView.h"
#include "ui/home/view/HomeView.h"

namespace App {
namespace {

// The pirates' way in stands in the stage's lower right corner, and works like a button of the home screen.
void WirePirates(Scene& scene)
{
    auto& view = scene.AddScreen(ScreenID::PirateScreen, Make<Pirate::PirateView>());
    auto& pirates = scene.AddService<Pirate::PirateService>(view);
    scene.OnButton(ButtonID::OpenPirate, [&pirates] { pirates.OpenPirate().Forget(); });
    const ButtonsService& buttons = *scene.buttonsService;
    scene.home->Badges()
        .PlaceBadge(BadgeSpot::BottomRight)
        .Initialize(
            pirates.Configuration.badgeData, [&buttons] { buttons.GetButtonAction(ButtonID::OpenPirate)(); },
            [] { return false; });
}

} // namespace

void WireEvents(Scene& scene)
{
    scene.AddService<SeasonPass::SeasonPassService>();
    WirePirates(scene);
}

} // namespace App
