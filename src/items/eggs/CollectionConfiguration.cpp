/*
 * Checks the star table, then rebuilds each lookup table of the egg catalogue from the flat list.
 * The tables hold copies of the entries, so a change to the list shows in them only after another
 * parse.
 */
#include "items/eggs/CollectionConfiguration.h"

#include "items/eggs/EggState.h"

#include <stdexcept>

namespace Eggs {

using Items::Rarity;

void CollectionConfiguration::Parse()
{
    // The table is indexed by an egg's present stars, 0 to 11, so twelve rows are enough. A short
    // table throws here, before the old lookups are cleared.
    if (std::ssize(starsUpgradeConfig) < EggState::MaxStars)
        throw std::runtime_error(fmt::format("StarsUpgradeConfig needs {} rows.", EggState::MaxStars));

    gameEggsByIdMap.clear();
    gameEggsMap.clear();
    sortedEggsByRarity.clear();
    for (const EggType type : ValuesOf<EggType>())
        eggsByCategoryMap[type].clear();
    for (const Rarity rarity : ValuesOf<Rarity>())
        eggsByRarityMap[rarity].clear();

    for (const EggConfig& egg : gameEggsCollection) {
        gameEggsByIdMap.Set(egg.Id, egg);
        gameEggsMap.Set(egg.Name, egg);
        eggsByCategoryMap.At(egg.Type).push_back(egg);
        if (egg.Type == EggType::Boss)
            continue;
        eggsByRarityMap.At(egg.Rarity).push_back(egg);
        eggsByCategoryMap.At(EggType::Default).push_back(egg);
    }

    for (const auto& [rarity, eggs] : eggsByRarityMap)
        if (rarity != Rarity::None)
            sortedEggsByRarity.insert(sortedEggsByRarity.end(), eggs.begin(), eggs.end());
}

} // namespace Eggs
