#pragma once

#include "base/Decimal.h"
#include "framework/configuration/Configuration.h"
#include "social/clans/ClanData.h"

namespace Clans {

struct ClanAbilityConfigData {
    ClanAbilityType Type{};
    int Price = 0; // Ability points for one upgrade.
    Decimal Effect; // Percent for each level.

    RECORD(ClanAbilityConfigData, FIELD(Type), FIELD(Price), FIELD(Effect));
};

struct ClanAbilitiesConfigData {
    std::vector<ClanAbilityConfigData> Data;

    RECORD(ClanAbilitiesConfigData, FIELD(Data));
};

struct ClanConfiguration : Configuration {
    // Throws unless every ability is listed.
    void Parse() override;

    ClanAbilitiesConfigData clanAbilitiesConfigData;

    OrderedMap<ClanAbilityType, Decimal> EffectPerType;

    RECORD(ClanConfiguration, REMOTE_FIELD_AS(clanAbilitiesConfigData, "ClanAbilitiesConfigData"));
};

} // namespace Clans
