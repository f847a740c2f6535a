#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Backend {

class Call;
class Settings;

// The level that so much clan experience reaches, on the game's own curve.
int ClanLevel(Settings& settings, std::int64_t xp);

// Takes the players whose accounts were deleted out of the world's clans, as if they had left.
void ForgetDeletedMembers(Call& call, int world);

// The hash ids of each clan's members, the clans in the order that the game ranks them: by experience, and of equal
// experience the earlier first.
std::vector<std::vector<std::string>> ClanMembersByRank(Call& call, int world);

} // namespace Backend
