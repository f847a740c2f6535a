#include "social/clans/ClanConfiguration.h"

#include <stdexcept>

namespace Clans {

void ClanConfiguration::Parse()
{
    EffectPerType.clear();
    for (const ClanAbilityConfigData& ability : clanAbilitiesConfigData.Data)
        EffectPerType.Set(ability.Type, ability.Effect);
    for (const ClanAbilityType type : ValuesOf<ClanAbilityType>())
        if (!EffectPerType.Contains(type))
            throw std::invalid_argument(fmt::format("The clan ability {} is not listed", type));
}

} // namespace Clans
