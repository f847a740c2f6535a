#pragma once

#include "framework/conditions/KGBadgeData.h"
#include "framework/conditions/KGPopUpData.h"
#include "framework/configuration/Configuration.h"
#include "framework/time/KGDate.h"
#include "items/ItemState.h"

#include <vector>

namespace Promotions {

// A timed package with a badge of its own. The game takes no money for it: it is a gift, granted on a tap.
struct OfferData {
    // The key of its badge, its purchase record and its clock.
    std::string EventId;
    std::string ProductId;

    // Runs for each player from the first moment its condition is met; otherwise from StartDate for everybody.
    bool IsLocalOffer = false;
    KGDate StartDate;
    int DurationInHours = 0;

    std::vector<Items::ItemState> Rewards;

    // Granted but not listed. Premium membership or the gold pass here choose the pop-up.
    std::vector<Items::ItemState> UnVisibleRewards;

    // Its condition decides whether the offer applies to the player.
    KGBadgeData BadgeData;
    KGPopUpData PopUpData;

    bool Gives(Items::ItemType type, bool hidden) const;

    RECORD(OfferData, FIELD(EventId), FIELD(ProductId), FIELD(IsLocalOffer), FIELD(StartDate), FIELD(DurationInHours),
        FIELD(Rewards), FIELD(UnVisibleRewards), FIELD(BadgeData), FIELD(PopUpData));
};

// Typed in the promo-code pop-up, exactly as it stands here.
struct PromoCodeData {
    std::string code;
    std::vector<Items::ItemState> rewards;

    RECORD(PromoCodeData, FIELD(code), FIELD(rewards));
};

struct PromotionsConfiguration : Configuration {
    // Throws when no offer grants premium membership.
    const OfferData& GetPremiumOffer() const;

    // Only shows or hides the button: codes can be redeemed either way.
    bool enablePromoCode = false;

    // Of two entries with one code, the first counts.
    std::vector<PromoCodeData> promoCodes;

    // In the order in which they are examined.
    std::vector<OfferData> offers;

    RECORD(PromotionsConfiguration, REMOTE_FIELD_AS(enablePromoCode, "PromoCodeEnable"),
        REMOTE_FIELD_AS(promoCodes, "PromoCodes"), REMOTE_FIELD_AS(offers, "Offers"));
};

} // namespace Promotions
