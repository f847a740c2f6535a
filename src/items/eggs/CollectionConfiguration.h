#pragma once

#include "base/OrderedMap.h"
#include "framework/configuration/Configuration.h"
#include "items/eggs/EggConfig.h"

namespace Eggs {

// The catalogue of eggs, and what their stars cost.
struct CollectionConfiguration : Configuration {
    void Parse() override;

    std::vector<EggConfig> gameEggsCollection;

    // Indexed by the stars that an egg has now. The first row also gives the shards that unlock an egg.
    std::vector<StarUpgradeConfigData> starsUpgradeConfig;

    // Made by Parse. Of two entries with one id or name, the later is found.
    OrderedMap<int, EggConfig> gameEggsByIdMap;
    OrderedMap<std::string, EggConfig> gameEggsMap;

    // Each has a list for every key. Bosses stand only under their own type, and all others under Default as well.
    OrderedMap<EggType, std::vector<EggConfig>> eggsByCategoryMap;
    OrderedMap<Items::Rarity, std::vector<EggConfig>> eggsByRarityMap;

    // All but the bosses, from Common to Exotic.
    std::vector<EggConfig> sortedEggsByRarity;

    RECORD(CollectionConfiguration, REMOTE_FIELD_AS(gameEggsCollection, "GameEggsCollection"),
        REMOTE_FIELD_AS(starsUpgradeConfig, "StarsUpgradeConfig"));
};

} // namespace Eggs
