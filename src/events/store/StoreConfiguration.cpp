/*
 * Forces the daily deals' type, category and expiry after loading, so that purchase checks can
 * rely on them.
 */
#include "events/store/StoreConfiguration.h"

namespace Store {

void StoreConfiguration::Parse()
{
    for (StoreItem& deal : dailyOffersBucket) {
        deal.type = StoreItemType::NP;
        deal.category = StoreItemCategory::DailyDeals;
        deal.consumable = false;
        deal.purchaseExpireType = PurchaseExpireType::Daily;
    }
}

} // namespace Store
