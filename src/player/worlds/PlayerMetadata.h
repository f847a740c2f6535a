#pragma once

#include "base/OrderedMap.h"
#include "duels/DuelOwnerData.h"
#include "items/eggs/EggInfo.h"
#include "player/record/KGAvatarFrameType.h"
#include "ui/sprites/GameSprite.h"

#include <memory>
#include <vector>

namespace Clans {
struct ClanData;
}

namespace KGInfrastructure {

// What everyone on a world may know about one of its players, as of that player's last save.
struct PlayerMetadata {
    std::string name;
    std::string hashUserId;
    int level = 0;
    int progress = 0;
    GameSprite avatarID{};
    std::string frameID;
    KGAvatarFrameType frameType{};

    // The team and the stats that an arena duel against this player is fought with.
    std::vector<Eggs::EggInfo> eggs;
    Duels::DuelOwnerData ownerData;

    // Attached by WorldsService::GetPlayerMetadata. Null for a player without a clan.
    std::shared_ptr<const Clans::ClanData> clanData;

    RECORD(PlayerMetadata, FIELD(name), FIELD(hashUserId), FIELD(level), FIELD(progress), FIELD(avatarID),
        FIELD(frameID), FIELD(frameType), FIELD(eggs), FIELD(ownerData));
};

// All the players of a world, by hash id.
struct WorldPlayersData {
    std::optional<OrderedMap<std::string, std::shared_ptr<PlayerMetadata>>> data;

    RECORD(WorldPlayersData, FIELD(data));
};

} // namespace KGInfrastructure
