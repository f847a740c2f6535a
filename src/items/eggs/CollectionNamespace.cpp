/*
 * Answers questions about the saved eggs and team, and adds the slots and the saved team to a set
 * of outgoing properties.
 */
#include "items/eggs/CollectionNamespace.h"

#include <algorithm>

namespace Eggs {

bool CollectionNamespace::HasEgg(int id) const
{
    const EggInfo* egg = Eggs.Find(id);
    return egg && egg->State.isUnlocked;
}

std::vector<EggInfo> CollectionNamespace::GetSlottedEggs() const
{
    std::vector<EggInfo> team;
    // Walks the eggs and not the slots, so an egg that fills two slots is listed once.
    for (const auto& [id, egg] : Eggs)
        if (std::ranges::count(EggSlots, egg.State.id, &EggSlot::EggId) > 0)
            team.push_back(egg);
    return team;
}

void CollectionNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("egg_slots", WriteJson(EggSlots));
    props.TryAdd("active_eggs", WriteJson(ActiveEggs));
}

} // namespace Eggs
