#pragma once

#include "framework/random/Draws.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace KGInfrastructure::KGProbabilityUtils {

// One of the items, each with the chance of its weight in the total. Throws when no item has any weight.
template <class T>
T GetRandom(const std::vector<std::pair<int, T>>& weightedItems)
{
    std::int64_t total = 0;
    for (const auto& [weight, item] : weightedItems)
        total += weight;
    auto draw = std::int64_t(SharedRandom().Index(total > 0 ? total : 0));
    for (const auto& [weight, item] : weightedItems) {
        if (draw < weight)
            return item;
        draw -= weight;
    }
    throw std::runtime_error("Something went wrong!");
}

} // namespace KGInfrastructure::KGProbabilityUtils
