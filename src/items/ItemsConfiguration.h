#pragma once

#include "base/OrderedMap.h"
#include "framework/configuration/Configuration.h"
#include "items/EntityType.h"
#include "items/ItemType.h"
#include "ui/sprites/GameSprite.h"

namespace Items {

#define ITEM_CATEGORY_VALUES(X) X(Currency) X(Chest) X(Subscription) X(Event)
NAMED_ENUM(ItemCategory, ITEM_CATEGORY_VALUES);

// How one item type is shown.
struct ItemConfig {
    ItemType Type{};
    ItemCategory Category{};
    std::string Description; // The type's name on the screen.
    GameSprite SpriteId = GameSprite::None;
    std::string ColorId; // "#RRGGBB"

    RECORD(ItemConfig, FIELD(Type), FIELD(Category), FIELD(Description), FIELD(SpriteId), FIELD(ColorId));
};

// What the info pop-up says about one entity.
struct EntityInfo {
    EntityType Type{};
    std::string Name;
    std::string Description;
    GameSprite SpriteId = GameSprite::None;

    RECORD(EntityInfo, FIELD(Type), FIELD(Name), FIELD(Description), FIELD(SpriteId));
};

struct ItemsConfiguration : Configuration {
    // Throws for an item type that is listed twice. Of two entries for one entity the later holds.
    void Parse() override;

    std::vector<ItemConfig> itemsConfig;
    std::vector<EntityInfo> gameEntitiesInfo;

    OrderedMap<ItemType, ItemConfig> ItemsConfigByType;
    OrderedMap<EntityType, EntityInfo> GameEntities;

    // AvatarFrame and Unknown have no entity.
    OrderedMap<ItemType, EntityType> ItemTypeToEntityType;

    // What the entity of an item type is said to be, or null. A level chest is told of as a random one.
    const EntityInfo* EntityOf(ItemType type) const;

    RECORD(ItemsConfiguration, REMOTE_FIELD_AS(itemsConfig, "ItemsConfig"),
        REMOTE_FIELD_AS(gameEntitiesInfo, "EntitiesInfo"));
};

} // namespace Items
