#pragma once

#include "events/pirate/PirateNamespace.h"

namespace Pirate {

// The boosts, each bought for a day at a time.
#define PIRATE_PRODUCT_TYPE_VALUES(X) X(X5Damage) X(X5Defense) X(ResourcesDefender) X(IdlePirate)
NAMED_ENUM(PirateProductType, PIRATE_PRODUCT_TYPE_VALUES);

// Where the boost keeps its end.
std::int64_t& EndOf(PirateNamespace& data, PirateProductType product);
std::int64_t EndOf(const PirateNamespace& data, PirateProductType product);

// The boosts that run at `now`, in the order of the enumeration.
std::vector<PirateProductType> GetActiveProducts(const PirateNamespace& data, std::int64_t now);

} // namespace Pirate
