/*
 * Ties each boost to the field that holds its end, so that reading and extending a boost share one
 * switch.
 */
#include "events/pirate/PirateProductType.h"

namespace Pirate {

// Returns a reference so that a caller can move the end in place. A value outside the enumeration
// throws.
std::int64_t& EndOf(PirateNamespace& data, PirateProductType product)
{
    switch (product) {
    case PirateProductType::X5Damage: return data.XPowerEndTimestamp;
    case PirateProductType::X5Defense: return data.XDefenseEndTimestamp;
    case PirateProductType::ResourcesDefender: return data.ResourcesDefenseEndTimestamp;
    case PirateProductType::IdlePirate: return data.IdlePirateEndTimestamp;
    }
    throw std::invalid_argument(fmt::format("There is no pirate product {}", int(product)));
}

// The cast only reuses the switch above; the end is copied out and nothing is written.
std::int64_t EndOf(const PirateNamespace& data, PirateProductType product)
{
    return EndOf(const_cast<PirateNamespace&>(data), product);
}

std::vector<PirateProductType> GetActiveProducts(const PirateNamespace& data, std::int64_t now)
{
    std::vector<PirateProductType> active;
    for (const PirateProductType product : ValuesOf<PirateProductType>()) {
        // A boost is over at the exact millisecond of its end.
        if (now < EndOf(data, product))
            active.push_back(product);
    }
    return active;
}

} // namespace Pirate
