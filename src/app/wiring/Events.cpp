#include "app/Scene.h"
#include "events/promotions/PromotionsService.h"
#include "events/promotions/view/EnterPromoCodePopUp.h"
#include "events/promotions/view/OfferPopUps.h"
#include "events/seasonpass/SeasonPassService.h"
#include "events/seasonpass/view/SeasonPassView.h"
#include "events/store/StoreService.h"
#include "events/store/view/PurchaseConfirmPopUp.h"
#include "events/store/view/StoreView.h"
#include "ui/popups/PopUpService.h"
#include "ui/settings/view/SettingsMenuView.h"

namespace App {

void WireEvents(Scene& scene)
{
    auto& storeView = scene.AddScreen(ScreenID::StoreScreen, Make<Store::StoreView>());
    auto& store = scene.AddService<Store::StoreService>(storeView);
    scene.popUpService->Register<Store::PurchaseConfirmPopUp>();
    using enum ButtonID;
    for (const ButtonID button : {OpenStore, OpenStoreOffers, OpenDailyOffers})
        scene.OnButton(button, [&store] { store.OpenStore(); });
    scene.OnButton(OpenGoldOffers, [&store] { store.OpenStoreAt(Store::StoreItemCategory::GoldPacks).Forget(); });
    scene.OnButton(OpenGemsOffers, [&store] { store.OpenStoreAt(Store::StoreItemCategory::GemsPacks).Forget(); });

    auto& promotions = scene.AddService<Promotions::PromotionsService>(*scene.sideMenu->promoCodeButton,
        *scene.sideMenu->promoCodeRedIndicator);
    scene.popUpService->Register<Promotions::PromotionPopUpView>();
    scene.popUpService->Register<Promotions::PremiumPurchasePopUp>();
    scene.popUpService->Register<Promotions::SeasonPassPurchasePopUp>();
    scene.popUpService->Register<Promotions::EnterPromoCodePopUp>();

    auto& seasonPass = scene.AddScreen(ScreenID::SeasonPassScreen, Make<SeasonPass::SeasonPassView>());
    seasonPass.OnUnlock([&promotions] { promotions.OpenGoldPassOffer(); });
    scene.AddService<SeasonPass::SeasonPassService>(seasonPass);
}

} // namespace App
