/*
 * Checks the cost tables, merges both catalogues into one map by id and groups the merged entries
 * by rarity, and by type and rarity. GetEntry searches the source lists instead, equipment before
 * potions.
 */
#include "progression/equipment/EquipmentsConfiguration.h"

#include "framework/signals/FrameworkSignals.h"

#include <algorithm>
#include <stdexcept>

namespace Equipments {

void EquipmentsConfiguration::Parse()
{
    // The tables are indexed by the stars before a promotion. With a top of 12 stars the last
    // promotion starts at 11, so 12 entries are enough.
    if (piecesRequires.size() < EquipmentInfoData::MaxStars || promotePrices.size() < EquipmentInfoData::MaxStars)
        throw std::invalid_argument(
            fmt::format("PiecesRequires and PromotePrices need an entry for each star from 0 to {}",
                EquipmentInfoData::MaxStars - 1));
    if (fragmentsDropPerRarity.size() < ValuesOf<Items::Rarity>().size())
        throw std::invalid_argument("FragmentsDropPerRarity needs an entry for each rarity");

    // Emptied first, so that parsing again does not keep entries of the previous catalogue.
    AllEquipmentsAndPotions.clear();
    for (const EquipmentInfoData& equipment : GameEquipments)
        if (!AllEquipmentsAndPotions.TryAdd(equipment.Id, equipment))
            SignalBus::Get<ErrorSignal>().Invoke({"EquipmentsConfiguration", "Parse",
                fmt::format("The equipment id {} is listed twice; the first one counts", equipment.Id), {}});
    for (const EquipmentInfoData& potion : GamePotions)
        AllEquipmentsAndPotions.Set(potion.Id, potion);

    EquipmentsAndPotionsByRarityMap.clear();
    EquipmentsAndPotionsByTypeAndRarity.clear();
    // Grouping the merged map instead of the lists keeps a rejected or replaced entry out of the
    // groups.
    for (const EquipmentInfoData& entry : AllEquipmentsAndPotions.Values()) {
        EquipmentsAndPotionsByRarityMap[entry.Rarity].push_back(entry);
        EquipmentsAndPotionsByTypeAndRarity[entry.Type][entry.Rarity].push_back(entry);
    }
}

const EquipmentInfoData& EquipmentsConfiguration::GetEntry(int id) const
{
    for (const auto* catalogue : {&GameEquipments, &GamePotions})
        if (const auto entry = std::ranges::find(*catalogue, id, &EquipmentInfoData::Id); entry != catalogue->end())
            return *entry;
    throw std::out_of_range(fmt::format("No equipment or potion has the id {}.", id));
}

} // namespace Equipments
