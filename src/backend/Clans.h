#pragma once

#include <cstdint>

namespace Backend {

class Settings;

// The level that so much clan experience reaches, on the game's own curve.
int ClanLevel(Settings& settings, std::int64_t xp);

} // namespace Backend
