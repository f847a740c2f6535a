/*
 * Runs the timed offers with their badges, and the promo codes. Initialize subscribes the
 * handlers; from then on each tick with a player refreshes the promo button, walks through the
 * offers and drops expired purchases. Whether an offer is on sale is not stored but worked out
 * from its condition, the purchase list and its end. The player's data holds what that needs:
 * PurchasedProducts marks offers already taken, and ActivatedLocalEventsTimestamp holds the end of
 * each local offer's clock.
 */
#include "events/promotions/PromotionsService.h"

#include "engine/Runtime.h"
#include "events/promotions/view/EnterPromoCodePopUp.h"
#include "events/promotions/view/OfferPopUps.h"
#include "events/store/StoreItem.h"
#include "events/store/StoreService.h"
#include "events/store/StoreSignals.h"
#include "framework/signals/FrameworkSignals.h"
#include "framework/time/WorldTimeService.h"
#include "framework/time/WorldTimeSignals.h"
#include "framework/utils/TimeFormatUtils.h"
#include "platform/Device.h"
#include "player/analytics/AnalyticsService.h"
#include "player/liveops/LiveOpsNamespace.h"
#include "player/record/KGPlayer.h"
#include "player/worlds/WorldsSignals.h"
#include "shell/links/SocialService.h"
#include "ui/badges/view/KGBadgeView.h"
#include "ui/home/HomeSignals.h"
#include "ui/notifications/NotificationService.h"
#include "ui/popups/PopUpService.h"

#include <algorithm>

namespace Promotions {
namespace {

// The 64-bit type matters: an int number of hours times this is computed in 64 bits, while 597
// hours in milliseconds would already overflow 32 bits.
constexpr std::int64_t HourMilliseconds = 3'600'000;

} // namespace

PromotionsService::PromotionsService(Button& promoCodeButton, Node& promoCodeRedDot)
    : _promoCodeButton(promoCodeButton), _promoCodeRedDot(promoCodeRedDot)
{
}

void PromotionsService::Initialize()
{
    Subscribe<TriggerPromotionWithRewardTypeSignal>(&PromotionsService::TriggerPromotionWithRewardType);
    Subscribe<GameConfigurationHasChangedSignal>(&PromotionsService::OnPlayerLoggedIn);
    Subscribe<PlayerLoggedInSignal>(&PromotionsService::OnPlayerLoggedIn);
    Subscribe<PromotionPurchasedSignal>(&PromotionsService::PurchasePackage);
    Subscribe<TickSignal>(&PromotionsService::Tick);
}

void PromotionsService::OnPlayerLoggedIn()
{
    _promoCodeButton->SetOnClick([this] { OpenPromoCodePopUp(); });
}

void PromotionsService::Tick(std::int64_t timestamp)
{
    // The handlers below use the player's data without checking for it.
    if (!Player())
        return;
    HandlePromoCode();
    HandleOffers();
    HandleExpiredProducts(timestamp);
}

std::int64_t PromotionsService::EndOf(const OfferData& offer) const
{
    if (offer.IsLocalOffer) {
        const auto& clocks = Player()->GetNamespace<LiveOpsNamespace>().ActivatedLocalEventsTimestamp;
        // The clock stores the end, not the start. An end of 0 counts as no clock and falls
        // through to the shared start date.
        if (const std::int64_t end = clocks.GetOr(offer.EventId); end != 0)
            return end;
    }
    return offer.StartDate.ToUnixTimestamp() + offer.DurationInHours * HourMilliseconds;
}

bool PromotionsService::IsLive(const OfferData& offer) const
{
    return _worldTimeService->GetLeftDurationInSeconds(EndOf(offer)) > 0;
}

bool PromotionsService::IsBought(const OfferData& offer) const
{
    // Store purchases are kept in the same list, so an offer's event id must differ from every
    // store item id, or buying that item would mark the offer as taken.
    return std::ranges::find(Data().PurchasedProducts, offer.EventId, &PurchasedItemData::Id) !=
        Data().PurchasedProducts.end();
}

bool PromotionsService::IsOnSale(const OfferData& offer) const
{
    return IsConditionMet(offer.BadgeData.Condition) && !IsBought(offer) && IsLive(offer);
}

void PromotionsService::HandleOffers()
{
    auto& clocks = Player()->GetNamespace<LiveOpsNamespace>().ActivatedLocalEventsTimestamp;
    for (const OfferData& offer : Configuration.offers) {
        // Comes first so that a local offer's clock does not start before its condition is met.
        if (!IsConditionMet(offer.BadgeData.Condition))
            continue;
        // The clock is set once: later ticks find the entry, even when it has run out, so the
        // offer does not start over. This has to precede IsLive, which reads the clock. A 24-hour
        // offer ends 86,400,000 ms after this moment.
        if (offer.IsLocalOffer && !clocks.Find(offer.EventId))
            clocks.Set(offer.EventId,
                _worldTimeService->GetServerTimestamp() + offer.DurationInHours * HourMilliseconds);

        if (IsBought(offer) || !IsLive(offer)) {
            _badgeService->UnRegisterBadge(offer.EventId);
            continue;
        }
        if (!_badgeService->IsBadgeRegistered(offer.EventId))
            _badgeService->RegisterBadge(
                _badges[offer.EventId], offer.BadgeData,
                [this, id = offer.EventId] {
                    // The badge can outlive a change of configuration, so it keeps the id and
                    // looks the offer up at the tap. If the offer is gone, the tap does nothing.
                    const auto found = std::ranges::find(Configuration.offers, id, &OfferData::EventId);
                    if (found != Configuration.offers.end())
                        BadgeClicked(*found);
                },
                [] { return false; });
        if (KGBadgeView* badge = _badgeService->GetBadge(offer.EventId))
            badge->UpdateTimer(
                TimeFormatUtils::GetBadgeTimerFormat(_worldTimeService->GetLeftDurationInSeconds(EndOf(offer))));
    }
}

void PromotionsService::HandleExpiredProducts(std::int64_t timestamp)
{
    // The expired entries are copied out first, because listeners of the signal below may change
    // the list while it is being walked.
    std::vector<PurchasedItemData> expired;
    for (const PurchasedItemData& product : Data().PurchasedProducts)
        if (timestamp >= product.ExpiredTimestamp)
            expired.push_back(product);
    for (const PurchasedItemData& product : expired) {
        SignalBus::Get<Store::StoreItemExpiredSignal>().Invoke(product.Id);
        auto& products = Data().PurchasedProducts;
        // The entry is looked up again after the signal, as a listener may have moved or removed
        // it. One matching entry is erased, not everything with that id, so a later purchase of
        // the same item stays.
        if (const auto entry = std::ranges::find(products, product); entry != products.end())
            products.erase(entry);
    }
}

void PromotionsService::HandlePromoCode()
{
    _promoCodeButton->SetActive(Configuration.enablePromoCode);
    // The dot has nothing to do with the codes: it shows until the preferences contain this key.
    _promoCodeRedDot->SetActive(!Ports().preferences.Has(Social::SocialService::HasSeenDiscordKey));
}

void PromotionsService::BadgeClicked(const OfferData& offer)
{
    // The order decides for an offer that hides both kinds: it opens the premium pop-up.
    if (offer.Gives(Items::ItemType::PremiumMembership, true))
        _popUpService->Open<PremiumPurchasePopUp>(PremiumPurchasePopUpArgs{offer});
    else if (offer.Gives(Items::ItemType::SeasonPassPremium, true))
        _popUpService->Open<SeasonPassPurchasePopUp>(SeasonPassPurchasePopUpArgs{offer});
    else
        _popUpService->Open<PromotionPopUpView>(OfferPackagePopUpArgs{offer});
}

void PromotionsService::OpenPremiumOfferPopUp()
{
    // Opens whether or not the offer is on sale; PurchasePackage ignores one that is already
    // bought. GetPremiumOffer throws if the configuration has no such offer.
    _popUpService->OpenCritical<PremiumPurchasePopUp>(Interrupted::Reopens,
        PremiumPurchasePopUpArgs{Configuration.GetPremiumOffer()});
}

void PromotionsService::OpenGoldPassOffer()
{
    // The first match in configuration order wins; the store opens only when no gold pass offer is
    // on sale.
    for (const OfferData& offer : Configuration.offers)
        if (offer.Gives(Items::ItemType::SeasonPassPremium, true) && IsOnSale(offer)) {
            BadgeClicked(offer);
            return;
        }
    ServiceLocator::Get<Store::StoreService>().OpenStore();
}

void PromotionsService::TriggerPromotionWithRewardType(TriggerPromotionWithRewardTypePayload payload)
{
    // Types form the outer loop, so their priority outranks the order of the offers: for types A
    // then B, a later offer giving A beats an earlier one giving B. Only listed rewards count
    // here, not hidden ones.
    for (const Items::ItemType type : payload.PrioritiesTypes)
        for (const OfferData& offer : Configuration.offers)
            if (IsOnSale(offer) && offer.Gives(type, false)) {
                BadgeClicked(offer);
                return;
            }
    if (payload.StoreFallback)
        ServiceLocator::Get<Store::StoreService>().OpenStore();
}

// An offer is taken once: a second tap, or a pop-up left over from before, finds it bought.
void PromotionsService::PurchasePackage(OfferData offer)
{
    if (!Player() || IsBought(offer))
        return;
    // The offer was passed by value, so clearing the pop-ups cannot take away the data used below.
    _popUpService->Clear();
    SignalBus::Get<TriggerHomeRewardsSignal>().Invoke(offer.Rewards);
    for (const Items::ItemState& reward : offer.Rewards)
        reward.Use();
    // From here IsBought is true, and the next tick that finds the condition met takes the badge
    // down. The mark lasts until OfferExpiry, when HandleExpiredProducts removes it like any other
    // entry.
    Data().AddPurchasedProductToRecord({offer.EventId, Store::OfferExpiry});
    // These are granted too, but were left out of the home screen's reward signal above.
    for (const Items::ItemState& reward : offer.UnVisibleRewards)
        reward.Use();
    _notificationService->NotifyMessage({"Successfully Purchased, Enjoy!", ToastColor::Success});
    SignalBus::Get<Store::InAppPurchaseSucceedSignal>().Invoke();
}

void PromotionsService::OpenPromoCodePopUp()
{
    _analyticsService->Send(AnalyticEvent::BadgeClicked, {{"type", "PromoCode"}});
    _popUpService->Open<EnterPromoCodePopUp>();
}

bool PromotionsService::RedeemPromoCode(const std::string& code, const std::function<void()>& accepted)
{
    const auto entry = std::ranges::find(Configuration.promoCodes, code, &PromoCodeData::code);
    if (entry == Configuration.promoCodes.end()) {
        _notificationService->NotifyMessage({"Promo code does not exist!", ToastColor::Failure});
        return false;
    }
    auto& collected = Data().CollectedPromoCodes;
    if (std::ranges::find(collected, code) != collected.end()) {
        _notificationService->NotifyMessage({"Promo code already claimed!", ToastColor::Warning});
        return false;
    }
    // Recorded before anything is granted, so a repeated attempt made by the callback or a
    // listener finds the code already claimed.
    collected.push_back(code);
    // A copy, because the callback or a listener could cause the configuration to be replaced,
    // which would leave the entry dangling.
    const std::vector<Items::ItemState> rewards = entry->rewards;
    // The callback is optional. It runs only for an accepted code, before the rewards are
    // announced and used.
    if (accepted)
        accepted();
    SignalBus::Get<TriggerHomeRewardsSignal>().Invoke(rewards);
    for (const Items::ItemState& reward : rewards)
        reward.Use();
    return true;
}

} // namespace Promotions
