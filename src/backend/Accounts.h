#pragma once

#include <string_view>

namespace Backend {

class Database;

bool AccountExists(Database& database, std::string_view id);

} // namespace Backend
