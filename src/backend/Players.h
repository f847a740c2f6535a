#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Backend {

class Database;

// The row of an account's player on a world, by which other tables refer to it.
std::optional<std::int64_t> FindPlayer(Database& database, std::string_view account, int world);

} // namespace Backend
