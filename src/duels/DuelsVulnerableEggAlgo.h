#pragma once

#include "base/Enum.h"

namespace Duels {

// How an attack or a skill chooses its targets on a board.
#define DUELS_VULNERABLE_EGG_ALGO_VALUES(X) \
    X(Random) X(Closer) X(Farther) X(LowerHealth) X(HigherHealth) X(HigherDamage) X(None)
NAMED_ENUM(DuelsVulnerableEggAlgo, DUELS_VULNERABLE_EGG_ALGO_VALUES);

} // namespace Duels
