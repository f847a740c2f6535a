#pragma once

#include "base/Enum.h"

namespace Duels {

// A stage duel, the arena, the world boss or the farm.
#define DUEL_MODE_VALUES(X) X(PVE) X(PVP) X(WorldBoss) X(Farm)
NAMED_ENUM(DuelMode, DUEL_MODE_VALUES);

} // namespace Duels
