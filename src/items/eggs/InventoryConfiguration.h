#pragma once

#include "framework/conditions/KGCondition.h"
#include "framework/configuration/Configuration.h"

#include <optional>
#include <vector>

namespace Eggs {

struct InventoryConfiguration : Configuration {
    // What opens each team slot. A new player gets as many slots as there are conditions.
    std::vector<std::optional<KGCondition>> SlotsCondition;

    RECORD(InventoryConfiguration, REMOTE_FIELD(SlotsCondition));
};

} // namespace Eggs
