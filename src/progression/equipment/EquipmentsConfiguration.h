#pragma once

#include "base/OrderedMap.h"
#include "framework/configuration/Configuration.h"
#include "progression/equipment/EquipmentInfoData.h"

namespace Equipments {

// The catalogues of equipment and of potions.
struct EquipmentsConfiguration : Configuration {
    // Throws when two pieces of equipment share an id.
    void Parse() override;

    // The piece of equipment with that id, or else the first such potion. Throws when there is neither.
    const EquipmentInfoData& GetEntry(int id) const;

    std::vector<EquipmentInfoData> GameEquipments;
    std::vector<EquipmentInfoData> GamePotions;

    OrderedMap<int, EquipmentInfoData> AllEquipmentsAndPotions;

    RECORD(EquipmentsConfiguration, REMOTE_FIELD(GameEquipments), REMOTE_FIELD(GamePotions));
};

} // namespace Equipments
