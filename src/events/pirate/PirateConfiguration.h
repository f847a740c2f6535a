#pragma once

#include "framework/conditions/KGBadgeData.h"
#include "framework/configuration/Configuration.h"
#include "items/ItemState.h"
#include "progression/effects/EffectData.h"
#include "ui/sprites/GameSprite.h"

namespace Pirate {

// One voyage that a pirate can be sent on.
struct PirateAdventureConfigData {
    int Id = 0;
    std::string Name;
    std::string Description;
    int Duration = 0; // Seconds.
    Items::ItemState Reward;
    GameSprite SpriteId = GameSprite::None;

    RECORD(PirateAdventureConfigData, FIELD(Id), FIELD(Name), FIELD(Description), FIELD(Duration), FIELD(Reward),
        FIELD(SpriteId));
};

// One ware of the pirate store, sold by the unit for flags.
struct PirateStoreItemConfigData {
    std::string Id;
    std::int64_t FlagRequire = 0; // Per unit.
    std::string Name;
    GameSprite SpriteId = GameSprite::None;
    std::vector<Effects::EffectData> Effects;

    RECORD(PirateStoreItemConfigData, FIELD(Id), FIELD(FlagRequire), FIELD(Name), FIELD(SpriteId), FIELD(Effects));
};

struct PirateConfiguration : Configuration {
    // Both in the order shown.
    std::vector<PirateAdventureConfigData> AdventuresConfig;
    std::vector<PirateStoreItemConfigData> StoreConfig;

    KGBadgeData badgeData;

    RECORD(PirateConfiguration, REMOTE_FIELD(AdventuresConfig), REMOTE_FIELD(StoreConfig),
        REMOTE_FIELD_AS(badgeData, "BadgeData"));
};

} // namespace Pirate
