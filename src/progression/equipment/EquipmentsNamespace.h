#pragma once

#include "player/record/INamespace.h"
#include "progression/equipment/EquipmentInfoData.h"

#include <functional>
#include <vector>

namespace Equipments {

// The player's bag, worn equipment, running potions and fragments.
class EquipmentsNamespace : public INamespace {
public:
    int Fragments() const { return _fragments; }
    void SetFragments(int value);

    // How many records the bag may hold. Only the backend sets it.
    int BagSize() const { return _bagSize; }
    bool IsBagFull() const { return std::ssize(InventoryEquipments) >= _bagSize; }

    // Adds to the record of that id, or starts one in the bag. False when that would take room which the bag lacks.
    bool AddItem(const EquipmentInfoData& equipment, int pieces);

    // The effects of the running potions, then those of the equipped items, then the items' extra effects.
    using EffectFilter = std::function<bool(const Effects::EffectData&)>;
    std::vector<Effects::EffectData> GetAllActiveEffects(const EffectFilter& filter = {}) const;

    // The same without making a list, for what runs every frame.
    void ForEachActiveEffect(const std::function<void(const Effects::EffectData&)>& visit) const;

    void Broadcast() override;
    void DecorateData(JsonObject& props) const override;

    // The bag, in the order shown. There is one record per id, here or among the equipped items.
    std::vector<EquipmentInfoData> InventoryEquipments;

    // At most one of each type.
    std::vector<EquipmentInfoData> EquippedItems;

    std::vector<ActivePotionData> ActivePotions;

private:
    int _fragments = 0;
    int _bagSize = 0;

    RECORD(EquipmentsNamespace, FIELD(InventoryEquipments), FIELD(EquippedItems), FIELD(ActivePotions),
        FIELD_AS(_fragments, "Fragments"), FIELD_AS(_bagSize, "BagSize"));
};

} // namespace Equipments
