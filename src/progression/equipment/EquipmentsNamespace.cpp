/*
 * Keeps one record per id across the bag and the worn items, and gathers the effects that are
 * active. Both ways of reading the effects share one walk, so they agree on the order.
 */
#include "progression/equipment/EquipmentsNamespace.h"

#include "base/Numbers.h"
#include "progression/equipment/EquipmentsSignals.h"

#include <algorithm>

namespace Equipments {

void EquipmentsNamespace::SetFragments(int value)
{
    Store<FragmentBroadcastSignal>(_fragments, value);
}

bool EquipmentsNamespace::AddItem(const EquipmentInfoData& equipment, int pieces)
{
    // Both lists are searched before the room is checked, so copies of an owned piece are accepted
    // even when the bag is full.
    for (auto* list : {&InventoryEquipments, &EquippedItems}) {
        if (const auto owned = std::ranges::find(*list, equipment.Id, &EquipmentInfoData::Id); owned != list->end()) {
            owned->Pieces = SaturatingAdd(owned->Pieces, pieces);
            return true;
        }
    }
    if (IsBagFull())
        return false;
    // The record itself stands for the first copy: 3 new copies are stored as Pieces = 2.
    InventoryEquipments.emplace_back(equipment).Pieces = SaturatingAdd(pieces, -1);
    return true;
}

std::vector<Effects::EffectData> EquipmentsNamespace::GetAllActiveEffects(const EffectFilter& filter) const
{
    std::vector<Effects::EffectData> effects;
    ForEachActiveEffect([&](const Effects::EffectData& effect) {
        if (!filter || filter(effect))
            effects.push_back(effect);
    });
    return effects;
}

void EquipmentsNamespace::ForEachActiveEffect(const std::function<void(const Effects::EffectData&)>& visit) const
{
    // The algorithm takes its function by value; the reference wrapper avoids copying the
    // std::function for each potion or item.
    for (const ActivePotionData& potion : ActivePotions)
        std::ranges::for_each(potion.PotionData.Effects, std::cref(visit));
    for (const EquipmentInfoData& item : EquippedItems)
        std::ranges::for_each(item.Effects, std::cref(visit));
    // For a first effect of 10 at level 3 with 2 stars, the extra is 10 * 2 * 0.005 + 10 * 2 * 0.1
    // = 2.1.
    for (const EquipmentInfoData& item : EquippedItems)
        if (const auto extra = item.GetExtraEffect())
            visit(*extra);
}

void EquipmentsNamespace::Broadcast()
{
    Raise<FragmentBroadcastSignal>(_fragments);
}

void EquipmentsNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("inventory_equipments_size", std::to_string(InventoryEquipments.size()));
    props.TryAdd("equipped_items", WriteJson(EquippedItems));
    props.TryAdd("active_potions", WriteJson(ActivePotions));
    props.TryAdd("fragment", _fragments);
    props.TryAdd("bag_size", _bagSize);
}

} // namespace Equipments
