#pragma once

#include "base/OrderedMap.h"
#include "items/eggs/EggInfo.h"
#include "items/eggs/EggSlot.h"
#include "player/record/INamespace.h"

#include <vector>

namespace Eggs {

// The player's eggs and team slots. The backend creates both lists, and CollectionService adds newer eggs.
class CollectionNamespace : public INamespace {
public:
    // Whether that egg is unlocked.
    bool HasEgg(int id) const;

    // Copies of the eggs that sit in a slot, in the order of Eggs.
    std::vector<EggInfo> GetSlottedEggs() const;

    void DecorateData(JsonObject& props) const override;

    // Every egg but the bosses, locked or not, by id.
    OrderedMap<int, EggInfo> Eggs;

    std::vector<EggSlot> EggSlots;

    // The team as of the last save, which is what other players fight in the arena.
    std::vector<EggInfo> ActiveEggs;

    RECORD(CollectionNamespace, FIELD(Eggs), FIELD(EggSlots), FIELD(ActiveEggs));
};

} // namespace Eggs
