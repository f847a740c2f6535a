#pragma once

#include "player/record/INamespace.h"

#include <vector>

namespace Promotions {

struct PurchasedItemData {
    // A store item's id, or an offer's event id.
    std::string Id;

    // Unix milliseconds of server time.
    std::int64_t ExpiredTimestamp = 0;

    RECORD(PurchasedItemData, FIELD(Id), FIELD(ExpiredTimestamp));
};

// What the player has bought and redeemed. The store, the offers and the promo codes share it.
class PromotionsNamespace : public INamespace {
public:
    // An id may be listed more than once; RemoveProduct removes them all.
    void AddPurchasedProductToRecord(PurchasedItemData product);
    void RemoveProduct(std::string offerId);

    void DecorateData(JsonObject& props) const override;

    std::vector<PurchasedItemData> PurchasedProducts;
    std::vector<std::string> CollectedPromoCodes;

    // Today's deals, the free one first.
    std::vector<std::string> DailyOffersIds;

    RECORD(PromotionsNamespace, FIELD(PurchasedProducts), FIELD(CollectedPromoCodes), FIELD(DailyOffersIds));
};

} // namespace Promotions
