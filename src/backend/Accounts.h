#pragma once

#include <string_view>

namespace Backend {

class Database;

// The house's players have accounts of their own, whose ids and auth ids start so. They can't sign in, and no request
// may act for them.
inline constexpr std::string_view HouseAccountPrefix = "house:";
inline bool IsHouseAccount(std::string_view idOrAuthId)
{
    return idOrAuthId.starts_with(HouseAccountPrefix);
}

// An account that a client may act for.
bool AccountExists(Database& database, std::string_view id);

} // namespace Backend
