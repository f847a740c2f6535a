#pragma once

#include "events/promotions/PromotionsConfiguration.h"
#include "events/promotions/PromotionsNamespace.h"
#include "events/promotions/PromotionsSignals.h"
#include "framework/services/KGService.h"
#include "ui/badges/BadgeService.h"

#include <functional>
#include <map>

namespace KGInfrastructure {
class AnalyticsService;
class NotificationService;
class PopUpService;
class WorldTimeService;
} // namespace KGInfrastructure

namespace Promotions {

// Runs the timed offers and their badges, grants an offer that the player takes, runs the promo codes, and sweeps
// out purchase records that have run out.
class PromotionsService : public KGService<PromotionsConfiguration, PromotionsNamespace> {
public:
    PromotionsService(Button& promoCodeButton, Node& promoCodeRedDot);

    void Initialize() override;
    void Tick(std::int64_t timestamp);

    // When the offer ends, in Unix milliseconds.
    std::int64_t EndOf(const OfferData& offer) const;
    bool IsLive(const OfferData& offer) const;
    bool IsBought(const OfferData& offer) const;

    // Opens the offer's pop-up.
    void BadgeClicked(const OfferData& offer);
    void OpenPremiumOfferPopUp();

    // The live offer of the gold pass, or else the store, where the pass is on sale too.
    void OpenGoldPassOffer();

    void OpenPromoCodePopUp();

    // Grants the code's rewards once per player. False, with a toast, for an unknown or a used code. accepted runs
    // once the code is taken and before its rewards fly in, so that a pop-up can close out of their way.
    bool RedeemPromoCode(const std::string& code, const std::function<void()>& accepted = {});

    // Grants an offer that is not bought yet.
    void PurchasePackage(OfferData offer);
    void TriggerPromotionWithRewardType(TriggerPromotionWithRewardTypePayload payload);

    void HandleOffers();
    void HandleExpiredProducts(std::int64_t timestamp);
    void HandlePromoCode();

private:
    void OnPlayerLoggedIn();
    bool IsOnSale(const OfferData& offer) const;

    Injected<AnalyticsService> _analyticsService{this};
    Injected<BadgeService> _badgeService{this};
    Injected<NotificationService> _notificationService{this};
    Injected<PopUpService> _popUpService{this};
    Injected<WorldTimeService> _worldTimeService{this};
    Ref<Button> _promoCodeButton;
    Ref<Node> _promoCodeRedDot;
    std::map<std::string, BadgeSlot, std::less<>> _badges;
};

} // namespace Promotions
