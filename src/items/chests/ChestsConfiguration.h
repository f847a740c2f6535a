#pragma once

#include "base/OrderedMap.h"
#include "framework/configuration/Configuration.h"
#include "items/chests/ChestData.h"

namespace Chests {

// The chests of each kind, by the id that an item's metadata names.
struct ChestsConfiguration : Configuration {
    // How many chests may lie one within the other.
    static constexpr int MaxNesting = 8;

    // Throws when the chests within this one go deeper than that, as they do when one can contain itself.
    void CheckNesting(Items::ItemType kind, std::string_view id, int depth = 1) const;

    OrderedMap<std::string, ChestData> Chests;
    OrderedMap<std::string, RandomChestData> RandomChests;
    OrderedMap<std::string, LevelChestData> LevelChests;

    RECORD(ChestsConfiguration, REMOTE_FIELD(Chests), REMOTE_FIELD(RandomChests), REMOTE_FIELD(LevelChests));
};

} // namespace Chests
