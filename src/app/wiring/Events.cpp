/*
 * Wires the store, the offers and the timed events into the scene. Each part follows the same
 * path: a view or pop-up is made, the service is added with the nodes it drives, and a button is
 * mapped to it where there is one. The home view, side menu, pop-up service and buttons service
 * must be set beforehand, since they are dereferenced here. Button actions hold references to the
 * services, so those have to live as long as the mapping.
 */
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
#include "events/pirate/PirateService.h"
#include "events/pirate/view/PirateView.h"
#include "events/promotions/PromotionsService.h"
#include "events/promotions/view/EnterPromoCodePopUp.h"
#include "events/promotions/view/OfferPopUps.h"
#include "events/seasonpass/SeasonPassService.h"
#include "events/seasonpass/view/SeasonPassView.h"
#include "events/store/StoreService.h"
#include "events/store/view/PurchaseConfirmPopUp.h"
#include "events/store/view/StoreView.h"
#include "events/treasurehunt/TreasureHuntService.h"
#include "events/treasurehunt/view/TreasureHuntPopUpView.h"
#include "ui/badges/view/BadgesView.h"
#include "ui/badges/view/KGBadgeView.h"
#include "ui/home/view/HomeView.h"
#include "ui/popups/PopUpService.h"
#include "ui/settings/view/SettingsMenuView.h"

namespace App {
namespace {

// The pirates' way in stands in the stage's lower right corner, and works like a button of the home screen.
void WirePirates(Scene& scene)
{
    auto& view = scene.AddScreen(ScreenID::PirateScreen, Make<Pirate::PirateView>());
    auto& pirates = scene.AddService<Pirate::PirateService>(view);
    // Opening is a task that the button doesn't wait for, so its result is dropped.
    scene.OnButton(ButtonID::OpenPirate, [&pirates] { pirates.OpenPirate().Forget(); });
    // The badge looks its action up at each press instead of keeping a copy, so it follows
    // whatever is mapped to the button later. The last callback answers false every time.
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
    // The screen comes first because the service is constructed with it. The same holds for the
    // season pass and the pirates.
    auto& storeView = scene.AddScreen(ScreenID::StoreScreen, Make<Store::StoreView>());
    auto& store = scene.AddService<Store::StoreService>(storeView);
    scene.popUpService->Register<Store::PurchaseConfirmPopUp>();
    using enum ButtonID;
    // All six open the store at its top.
    for (const ButtonID button :
        {OpenStore, OpenStoreOffers, OpenGoldOffers, OpenDailyOffers, OpenGemsOffers, OpenArenaStoreOffers})
        scene.OnButton(button, [&store] { store.OpenStore(); });

    // The service is given the promo code button and its red mark from the side menu, so the
    // settings have to be wired before the events.
    auto& promotions = scene.AddService<Promotions::PromotionsService>(*scene.sideMenu->promoCodeButton,
        *scene.sideMenu->promoCodeRedIndicator);
    scene.popUpService->Register<Promotions::PromotionPopUpView>();
    scene.popUpService->Register<Promotions::PremiumPurchasePopUp>();
    scene.popUpService->Register<Promotions::SeasonPassPurchasePopUp>();
    scene.popUpService->Register<Promotions::EnterPromoCodePopUp>();

    auto& seasonPass = scene.AddScreen(ScreenID::SeasonPassScreen, Make<SeasonPass::SeasonPassView>());
    // Unlocking the pass leads to an offer of the promotions service, which is why that service is
    // added before this screen is set up.
    seasonPass.OnUnlock([&promotions] { promotions.OpenGoldPassOffer(); });
    scene.AddService<SeasonPass::SeasonPassService>(seasonPass);

    auto& dailyRewards = scene.AddService<DailyRewards::DailyRewardsService>(*scene.sideMenu->dailyRewardsRedIndicator);
    scene.popUpService->Register<DailyRewards::DailyRewardsPopUp>();
    scene.OnButton(ButtonID::OpenDailyLoginGift, [&dailyRewards] { dailyRewards.OpenDailyRewardsPopUp(true); });

    scene.AddService<LuckyWheel::LuckyWheelService>();
    scene.popUpService->Register<LuckyWheel::LuckyWheelPopUp>();

    scene.AddService<IdleRewards::IdleRewardsService>();
    scene.popUpService->Register<IdleRewards::IdleRewardsPopUp>();
    // Sent as a signal, so this action needs no reference to the service, unlike the others here.
    scene.OnButton(ButtonID::OpenIdleRewards,
        [] { SignalBus::Get<IdleRewards::OpenIdleRewardsPopUpSignal>().Invoke(); });

    scene.AddService<Farm::FarmService>();
    scene.popUpService->Register<Farm::FarmEntrancePopUp>();

    scene.AddService<TreasureHunt::TreasureHuntService>();
    scene.popUpService->Register<TreasureHunt::TreasureHuntPopUpView>();

    // Order matters little to the other events, but the badge needs the home view and the buttons
    // service in place.
    WirePirates(scene);
}

} // namespace App
