#pragma once

#include "base/OrderedMap.h"
#include "items/ItemType.h"

#include <functional>

namespace Items {

struct ItemState;

// What the owner of one item type can do with it.
struct ItemFunctionsData {
    // False when the owner turned the item away after all, and has told the player why.
    std::function<bool(const ItemState&)> Use;
    std::function<bool(const ItemState&)> IsAvailable;
    std::function<double()> TotalAvailable;
};

// The owner of every type but Mana, PirateFlag and Unknown. The functions look up the current player each time they
// run, so the table holds across a world switch.
Base::OrderedMap<ItemType, ItemFunctionsData> BuildItemFunctions();

} // namespace Items
