/*
 * Follows a chest's rewards down through the chests they hold, and throws once the path grows
 * longer than MaxNesting. That limit is also what ends the walk when a chest leads back to itself.
 */
#include "items/chests/ChestsConfiguration.h"

#include <algorithm>
#include <stdexcept>

namespace Chests {

using Items::ItemState;
using Items::ItemType;

void ChestsConfiguration::CheckNesting(ItemType kind, std::string_view id, int depth) const
{
    // The outermost chest has depth 1, so eight within one another pass and a ninth throws.
    if (depth > MaxNesting)
        throw std::runtime_error(fmt::format("The chest \"{}\" lies within itself, or within too many others.", id));

    const auto checkReward = [&](const ItemState& reward) {
        if (reward.IsChest())
            CheckNesting(reward.Type, reward.MetadataId(), depth + 1);
    };
    const auto checkTable = [&](const std::vector<WeightItem>& table) {
        // An entry of weight 0 has no chance of being drawn, so it cannot deepen the nesting.
        for (const WeightItem& entry : table)
            if (entry.Weight > 0)
                checkReward(entry.Reward);
    };

    // An id that names nothing fails only the opening that draws it.
    if (kind == ItemType::Chest && Chests.Contains(id))
        std::ranges::for_each(Chests.At(id).Rewards, checkReward);
    else if (kind == ItemType::RandomChest && RandomChests.Contains(id))
        checkTable(RandomChests.At(id).Rewards);
    else if (kind == ItemType::LevelChest && LevelChests.Contains(id))
        std::ranges::for_each(LevelChests.At(id).Rewards, checkTable);
}

} // namespace Chests
