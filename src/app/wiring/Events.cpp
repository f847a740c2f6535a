#include "app/Scene.h"
#include "events/seasonpass/SeasonPassService.h"
#include "events/store/StoreService.h"
#include "events/store/view/PurchaseConfirmPopUp.h"
#include "events/store/view/StoreView.h"
#include "ui/popups/PopUpService.h"

namespace App {

void WireEvents(Scene& scene)
{
    auto& storeView = scene.AddScreen(ScreenID::StoreScreen, Make<Store::StoreView>());
    auto& store = scene.AddService<Store::StoreService>(storeView);
    scene.popUpService->Register<Store::PurchaseConfirmPopUp>();
    using enum ButtonID;
    for (const ButtonID button : {OpenStore, OpenGoldOffers, OpenGemsOffers, OpenStoreOffers, OpenDailyOffers})
        scene.OnButton(button, [&store] { store.OpenStore(); });

    scene.AddService<SeasonPass::SeasonPassService>();
}

} // namespace App
