#pragma once

#include "base/Decimal.h"
#include "framework/conditions/KGCondition.h"
#include "framework/configuration/Configuration.h"
#include "items/ItemState.h"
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
    // Throws unless every ability is listed. Badges past the last sprite are left out.
    void Parse() override;

    // The first entry of the type. Parse makes sure there is one.
    const ClanAbilityConfigData& Ability(ClanAbilityType type) const;

    Items::ItemState createClanPrice; // Negative.
    Items::ItemState rankUpPrice; // Negative; adds a star.
    int expBase = 1; // From level 1 to 2.
    float expFactor = 1;
    std::optional<KGCondition> condition;
    int clanIcons = 1; // How many badges are offered, from ClanBadge1 on.
    ClanAbilitiesConfigData clanAbilitiesConfigData;
    bool DiscordButtonEnable = false;
    // The outside chat service's authorization page, and the id of the game's server there.
    std::string DiscordAuthorizeUrl;
    std::string DiscordServerId;

    OrderedMap<ClanAbilityType, Decimal> EffectPerType;
    std::vector<GameSprite> ClanIcons;

    RECORD(ClanConfiguration, REMOTE_FIELD_AS(createClanPrice, "CreateClanPrice"),
        REMOTE_FIELD_AS(rankUpPrice, "RankUpPrice"), REMOTE_FIELD_AS(expBase, "ExpBase"),
        REMOTE_FIELD_AS(expFactor, "ExpFactor"), REMOTE_FIELD_AS(condition, "Condition"),
        REMOTE_FIELD_AS(clanIcons, "ClanIcons"), REMOTE_FIELD_AS(clanAbilitiesConfigData, "ClanAbilitiesConfigData"),
        REMOTE_FIELD(DiscordButtonEnable), FIELD(DiscordAuthorizeUrl), FIELD(DiscordServerId));
};

} // namespace Clans
