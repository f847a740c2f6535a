#pragma once

#include "base/OrderedMap.h"
#include "player/record/INamespace.h"

namespace Pirate {

// The player's pirates, adventures and boosts. All times are Unix milliseconds of server time.
class PirateNamespace : public INamespace {
public:
    int TotalWorkers = 0;

    // A copy of the count that the realtime database holds.
    std::int64_t Flags = 0;

    std::int64_t IdlePirateEndTimestamp = 0;
    std::int64_t XPowerEndTimestamp = 0;
    std::int64_t XDefenseEndTimestamp = 0;
    std::int64_t ResourcesDefenseEndTimestamp = 0;

    // When each running adventure ends, by its id.
    OrderedMap<int, std::int64_t> ActiveAdventures;

    // The units bought of each store item, by its id.
    OrderedMap<std::string, std::int64_t> PirateItemsPurchased;

    int RaidBenefits = 0;
    std::int64_t AttackDamage = 0;
    std::int64_t DefenseDamage = 0;

    RECORD(PirateNamespace, FIELD(TotalWorkers), FIELD(Flags), FIELD(IdlePirateEndTimestamp), FIELD(XPowerEndTimestamp),
        FIELD(XDefenseEndTimestamp), FIELD(ResourcesDefenseEndTimestamp), FIELD(ActiveAdventures),
        FIELD(PirateItemsPurchased), FIELD(RaidBenefits), FIELD(AttackDamage), FIELD(DefenseDamage));
};

} // namespace Pirate
