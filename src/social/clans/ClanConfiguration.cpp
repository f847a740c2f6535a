/*
 * Turns the loaded clan settings into the two lookups built here, effects by ability and the
 * badges on offer.
 */
#include "social/clans/ClanConfiguration.h"

#include <algorithm>
#include <stdexcept>

namespace Clans {

void ClanConfiguration::Parse()
{
    // Emptied first, so parsing again doesn't keep entries of the earlier settings.
    EffectPerType.clear();
    for (const ClanAbilityConfigData& ability : clanAbilitiesConfigData.Data)
        EffectPerType.Set(ability.Type, ability.Effect);
    for (const ClanAbilityType type : ValuesOf<ClanAbilityType>())
        if (!EffectPerType.Contains(type))
            throw std::invalid_argument(fmt::format("The clan ability {} is not listed", type));

    ClanIcons.clear();
    // With clanIcons at 3 this tries ClanBadge1, ClanBadge2 and ClanBadge3; a name that is no
    // GameSprite adds nothing.
    for (int number = 1; number <= clanIcons; ++number)
        if (const auto badge = ParseEnum<GameSprite>(fmt::format("ClanBadge{}", number)))
            ClanIcons.push_back(*badge);
}

const ClanAbilityConfigData& ClanConfiguration::Ability(ClanAbilityType type) const
{
    return *std::ranges::find(clanAbilitiesConfigData.Data, type, &ClanAbilityConfigData::Type);
}

} // namespace Clans
