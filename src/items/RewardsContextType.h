#pragma once

#include "base/Enum.h"

namespace Items {

// What a list of rewards is for, which decides how its pop-up looks.
// clang-format off
#define REWARDS_CONTEXT_TYPE_VALUES(X) \
    X(LevelUp) X(ArenaWin) X(ArenaLose) X(DungeonWin) X(DungeonLose) X(DailySpin) X(ArenaFinished) X(VIPDailyRewards) \
    X(PromoCodesRewards) X(WorldBossWin) X(CastleWin) X(Chest) X(PirateWin) X(PirateLose) X(DuelLose) X(DuelVictory) \
    X(FarmFinished) X(None, 99999)
// clang-format on
NAMED_ENUM(RewardsContextType, REWARDS_CONTEXT_TYPE_VALUES);

} // namespace Items
