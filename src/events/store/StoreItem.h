#pragma once

#include "framework/conditions/KGCondition.h"
#include "items/ItemState.h"

#include <vector>

namespace Store {

// NP items are paid with game items. IAP items are gifts: the game takes no money, so they are granted on a tap.
#define STORE_ITEM_TYPE_VALUES(X) X(NP, 0) X(IAP)
NAMED_ENUM(StoreItemType, STORE_ITEM_TYPE_VALUES);

#define STORE_ITEM_CATEGORY_VALUES(X) \
    X(Offers, 0) X(DailyDeals) X(GemsPacks) X(GoldPacks) X(EquipmentsChests) X(EggsChests) X(FragmentsDeals)
NAMED_ENUM(StoreItemCategory, STORE_ITEM_CATEGORY_VALUES);

// Whether a purchase is recorded, and until when.
#define PURCHASE_EXPIRE_TYPE_VALUES(X) X(None, 0) X(Permanent) X(Daily)
NAMED_ENUM(PurchaseExpireType, PURCHASE_EXPIRE_TYPE_VALUES);

// One entry of the store's catalogue.
struct StoreItem {
    // Whether the player may buy it now. Says why not in a toast.
    bool IsEligibleToPurchase() const;

    // Pays, grants and records it. False, with nothing changed, when it may not be bought.
    bool Purchase() const;

    bool IsFree() const { return price.empty(); }

    // Also the id of its purchase record and the key of its expiry signal.
    std::string id;
    std::string productId;
    std::string name;
    StoreItemType type = StoreItemType::NP;
    StoreItemCategory category = StoreItemCategory::Offers;
    bool consumable = false;

    // The first gives the tile its picture, amount and colours.
    std::vector<Items::ItemState> rewards;

    // Negative amounts. None is free.
    std::vector<Items::ItemState> price;

    bool isGoodOffer = false;
    PurchaseExpireType purchaseExpireType = PurchaseExpireType::None;

    // For the daily deals' draw.
    std::optional<KGCondition> condition;

    RECORD(StoreItem, FIELD_AS(id, "ID"), FIELD_AS(productId, "ProductId"), FIELD_AS(name, "Name"),
        FIELD_AS(type, "Type"), FIELD_AS(category, "Category"), FIELD_AS(consumable, "Consumable"),
        FIELD_AS(rewards, "Rewards"), FIELD_AS(price, "Price"), FIELD_AS(isGoodOffer, "IsGoodOffer"),
        FIELD_AS(purchaseExpireType, "PurchaseExpireType"), FIELD_AS(condition, "Condition"));
};

// Whether a whole price can be paid. Entries of one item are tested together, so that two halves of a price cannot
// each pass on the same coins.
bool CanPay(const std::vector<Items::ItemState>& price);

// Whether the bag has room for every piece of equipment among the rewards.
bool HasRoomFor(const std::vector<Items::ItemState>& rewards);

// The record of a purchase keeps the item from being bought again until then: for good, or until the next day.
inline constexpr std::int64_t PermanentExpiry = 95617584000000; // 5000-01-01
inline constexpr std::int64_t OfferExpiry = 2524608000000; // 2050-01-01

} // namespace Store
