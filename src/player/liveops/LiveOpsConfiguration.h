#pragma once

#include "base/OrderedMap.h"
#include "framework/configuration/Configuration.h"
#include "items/ItemState.h"

#include <vector>

namespace KGInfrastructure {

// The domains that the code knows by name. Each tournament is one more, named by its event id.
namespace LiveOpsDomain {
inline constexpr const char* Leaderboard = "Leaderboard";
inline constexpr const char* Arena = "Arena";
inline constexpr const char* WorldBoss = "WorldBoss";
inline constexpr const char* Clans = "Clans"; // Has rewards only: clans are ranked by their experience.
} // namespace LiveOpsDomain

// What the ranks From to To, both included, are given.
struct LeaderboardReward {
    int From = 0;
    int To = 0;
    Items::ItemState Reward;

    RECORD(LeaderboardReward, FIELD(From), FIELD(To), FIELD(Reward));
};

struct LiveOpsConfiguration : Configuration {
    // The score tables that are ranked. Any other that the backend has is ignored.
    std::vector<std::string> Domains;
    OrderedMap<std::string, std::vector<LeaderboardReward>> Rewards;

    RECORD(LiveOpsConfiguration, REMOTE_FIELD(Domains), REMOTE_FIELD(Rewards));
};

} // namespace KGInfrastructure
