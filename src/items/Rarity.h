#pragma once

#include "base/Enum.h"

namespace Items {

// Lists of colours, frames and prices are indexed by this value.
#define RARITY_VALUES(X) X(Common) X(Uncommon) X(Rare) X(Epic) X(Legendary) X(Mythic) X(Exotic) X(None)
NAMED_ENUM(Rarity, RARITY_VALUES);

} // namespace Items
