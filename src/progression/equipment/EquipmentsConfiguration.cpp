#include "progression/equipment/EquipmentsConfiguration.h"

#include <algorithm>
#include <stdexcept>

namespace Equipments {

void EquipmentsConfiguration::Parse()
{
    AllEquipmentsAndPotions.clear();
    for (const EquipmentInfoData& equipment : GameEquipments)
        if (!AllEquipmentsAndPotions.TryAdd(equipment.Id, equipment))
            throw std::invalid_argument(fmt::format("The equipment id {} is listed twice.", equipment.Id));
    for (const EquipmentInfoData& potion : GamePotions)
        AllEquipmentsAndPotions.Set(potion.Id, potion);
}

const EquipmentInfoData& EquipmentsConfiguration::GetEntry(int id) const
{
    for (const auto* catalogue : {&GameEquipments, &GamePotions})
        if (const auto entry = std::ranges::find(*catalogue, id, &EquipmentInfoData::Id); entry != catalogue->end())
            return *entry;
    throw std::out_of_range(fmt::format("No equipment or potion has the id {}.", id));
}

} // namespace Equipments
