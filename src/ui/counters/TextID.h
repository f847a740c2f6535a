#pragma once

#include "base/Enum.h"

namespace KGInfrastructure {

// The player's values that a text can follow. Collected coins, the clan's name, arena victories, dragon coins and
// arcane orbs follow nothing yet.
// clang-format off
#define TEXT_ID_VALUES(X) \
    X(PlayerGold) X(PlayerExp) X(PlayerLevel) X(PlayerGems) X(PlayerEnergy) X(PlayerMaxEnergy) X(PlayerVIPPoints) \
    X(PlayerRedCrystals) X(PlayerTotalKillEggs) X(PlayerTotalCollectedCoins) X(PlayerClanName) X(PlayerName, 12) \
    X(PlayerUserID) X(PlayerVIP) X(PlayerArenaVictories) X(PlayerTreasureKeys) X(PlayerSkillPoints) \
    X(PlayerDragonCoins, 20) X(PlayerArcaneOrbs) X(PlayerFragments) X(None)
// clang-format on
NAMED_ENUM(TextID, TEXT_ID_VALUES);

} // namespace KGInfrastructure
