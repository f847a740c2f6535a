#pragma once

#include "base/OrderedMap.h"
#include "events/store/StoreItem.h"
#include "framework/conditions/KGBadgeData.h"
#include "framework/configuration/Configuration.h"

namespace Store {

struct StoreConfiguration : Configuration {
    // Makes every deal of the bucket a daily one, whatever its entry says.
    void Parse() override;

    // Today's deals, the free one among them.
    int dailyOffersAmount = 0;
    std::vector<StoreItem> dailyOffersBucket;

    // Offers, and gem, gold and fragment packs, in the order shown.
    OrderedMap<std::string, StoreItem> storeItems;

    KGBadgeData badgeData;

    // Negative amounts.
    Items::ItemState x1EquipmentChestCost;
    Items::ItemState x10EquipmentChestCost;
    Items::ItemState x1EggChestCost;
    Items::ItemState x10EggChestCost;

    // Level chests of the chests' settings.
    std::string eggChestId;
    std::string equipmentChestId;

    RECORD(StoreConfiguration, REMOTE_FIELD_AS(dailyOffersAmount, "DailyOffersAmount"),
        REMOTE_FIELD_AS(dailyOffersBucket, "DailyOffersBucket"), REMOTE_FIELD_AS(storeItems, "StoreItems"),
        REMOTE_FIELD_AS(badgeData, "BadgeData"), REMOTE_FIELD_AS(x1EquipmentChestCost, "X1EquipmentChestCost"),
        REMOTE_FIELD_AS(x10EquipmentChestCost, "X10EquipmentChestCost"),
        REMOTE_FIELD_AS(x1EggChestCost, "X1EggChestCost"), REMOTE_FIELD_AS(x10EggChestCost, "X10EggChestCost"),
        REMOTE_FIELD_AS(eggChestId, "EggChestId"), REMOTE_FIELD_AS(equipmentChestId, "EquipmentChestId"));
};

} // namespace Store
