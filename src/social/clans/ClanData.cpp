/*
 * Answers small questions from a clan's plain data.
 */
#include "social/clans/ClanData.h"

#include <algorithm>

namespace Clans {

int ClanAbilitiesData::LevelOf(ClanAbilityType type) const
{
    switch (type) {
    case ClanAbilityType::PVPDamage: return PVPDamageLevel;
    case ClanAbilityType::PVPHealth: return PVPHealthLevel;
    case ClanAbilityType::PVEDamage: return PVEDamageLevel;
    case ClanAbilityType::PVEHealth: return PVEHealthLevel;
    }
    // Reached only by a value outside the four named types.
    return 0;
}

int ClanData::CountActiveStars(std::int64_t now) const
{
    // A star that ends exactly now is over: ends of 100, 200 and 300 at time 200 give 1.
    return int(std::ranges::count_if(RanksTimestamp, [now](std::int64_t end) { return end > now; }));
}

} // namespace Clans
