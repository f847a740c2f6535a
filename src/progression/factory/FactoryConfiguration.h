#pragma once

#include "framework/conditions/KGCondition.h"
#include "framework/configuration/Configuration.h"
#include "items/ItemState.h"

namespace Factory {

// What a tile offers the player now. Only the matching part of the tile shows.
#define FACTORY_TILE_STATUS_VALUES(X) X(Active, 0) X(Inactive) X(Available)
NAMED_ENUM(FactoryTileStatus, FACTORY_TILE_STATUS_VALUES);

// A production tile: bought once, then ready with its reward every so many seconds.
struct FactoryTileData {
    int Id = 0;
    std::string Name;
    GameSprite SpriteId = GameSprite::None;
    int TimeToCollect = 0; // In seconds.
    Items::ItemState Price; // A negative amount.
    Items::ItemState Reward;

    RECORD(FactoryTileData, FIELD(Id), FIELD(Name), FIELD(SpriteId), FIELD(TimeToCollect), FIELD(Price), FIELD(Reward));
};

struct FactoryConfiguration : Configuration {
    std::vector<FactoryTileData> factoryItems;
    std::optional<KGCondition> condition;

    RECORD(FactoryConfiguration, REMOTE_FIELD_AS(factoryItems, "FactoryItems"),
        REMOTE_FIELD_AS(condition, "Condition"));
};

} // namespace Factory
