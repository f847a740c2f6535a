#pragma once

#include "base/OrderedMap.h"
#include "framework/Prelude.h"
#include "ui/sprites/GameSprite.h"

#include <optional>
#include <vector>

namespace Clans {

#define CLAN_ABILITY_TYPE_VALUES(X) X(PVPDamage) X(PVPHealth) X(PVEDamage) X(PVEHealth)
NAMED_ENUM(ClanAbilityType, CLAN_ABILITY_TYPE_VALUES);

struct ClanAbilitiesData {
    int LevelOf(ClanAbilityType type) const;

    int PVPDamageLevel = 0;
    int PVPHealthLevel = 0;
    int PVEDamageLevel = 0;
    int PVEHealthLevel = 0;

    RECORD(ClanAbilitiesData, FIELD(PVPDamageLevel), FIELD(PVPHealthLevel), FIELD(PVEDamageLevel),
        FIELD(PVEHealthLevel));
};

// One clan, as the backend sends it. Players are named by their hash ids.
struct ClanData {
    // The rank stars that end after this server time.
    int CountActiveStars(std::int64_t now) const;

    std::string Name;
    std::optional<std::string> Description; // Null until the leader first writes one.
    std::vector<std::int64_t> RanksTimestamp; // When each star ends, in Unix milliseconds.
    int XP = 0;
    std::vector<std::string> CoLeaders; // The leader too.
    GameSprite Icon = GameSprite::None;
    int LevelRequire = 0;
    std::string Leader;
    bool IsOpen = false; // Otherwise players apply and wait.
    std::vector<std::string> Members; // Everyone, of any role.
    std::vector<std::string> Applications;
    ClanAbilitiesData Abilities;
    OrderedMap<std::string, int> XPDistribution;

    RECORD(ClanData, FIELD(Name), FIELD(Description), FIELD(RanksTimestamp), FIELD(XP), FIELD(CoLeaders), FIELD(Icon),
        FIELD(LevelRequire), FIELD(Leader), FIELD(IsOpen), FIELD(Members), FIELD(Applications), FIELD(Abilities),
        FIELD(XPDistribution));
};

// All the clans of one world.
struct ClanResponseData {
    OrderedMap<std::string, std::string> Players; // The clan's name, by hash id.
    OrderedMap<std::string, ClanData> Teams;

    RECORD(ClanResponseData, FIELD(Players), FIELD(Teams));
};

#define CLAN_REQUEST_STATUS_TYPE_VALUES(X) X(Success) X(Failed)
NAMED_ENUM(ClanRequestStatusType, CLAN_REQUEST_STATUS_TYPE_VALUES);

// The answer to every change: on success, the whole table after it.
struct ClanResponsePayload {
    ClanRequestStatusType Status = ClanRequestStatusType::Failed;
    std::string Reason; // For the player.
    std::optional<ClanResponseData> Data;

    RECORD(ClanResponsePayload, FIELD_AS(Status, "status"), FIELD_AS(Reason, "reason"), FIELD_AS(Data, "data"));
};

} // namespace Clans
