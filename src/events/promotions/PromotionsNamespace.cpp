#include "events/promotions/PromotionsNamespace.h"

namespace Promotions {

void PromotionsNamespace::AddPurchasedProductToRecord(PurchasedItemData product)
{
    PurchasedProducts.push_back(std::move(product));
}

// The id is a copy, since the caller may have taken it from the list.
void PromotionsNamespace::RemoveProduct(std::string offerId)
{
    std::erase_if(PurchasedProducts,
        [id = std::move(offerId)](const PurchasedItemData& product) { return product.Id == id; });
}

void PromotionsNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("purchased_products", WriteJson(PurchasedProducts));
    props.TryAdd("collected_promo_codes", WriteJson(CollectedPromoCodes));
    props.TryAdd("daily_offers_ids", WriteJson(DailyOffersIds));
}

} // namespace Promotions
