#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Backend {

class Call;
class Database;

// The order in which the game ranks a domain of a world: best first, and of equal scores whoever got there first.
// The arena and the world ranking list every player, scored or not.
struct RankedPlayer {
    std::int64_t player = 0;
    std::string hashId;
    std::int64_t score = 0;
};
std::vector<RankedPlayer> RankPlayers(Database& database, int world, std::string_view domain);

// Peoples a world with the house's own players the first time it is asked for: about thirty of them, from weaker
// than a new player to strong, with teams, scores and summaries, and among them the members of the house's clans.
// Later calls do nothing. A world that the configuration doesn't have is refused.
void SeedWorld(Call& call, int world);

// Pays the rank rewards of every ranking whose period has ended since the last look, by mail and once, and then
// starts the arena, and the world boss, afresh. A world's first look only notes the periods that are running.
void SettleRankings(Call& call, int world);

} // namespace Backend
