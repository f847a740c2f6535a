#pragma once

#include "base/Enum.h"

namespace Tutorials {

// The account record keeps the shown ones by these names.
// clang-format off
#define TUTORIAL_ID_VALUES(X) \
    X(NewPlayer) X(FirstLevel) X(Arena) X(ArenaBattle) X(Workshop) X(Inventory) X(WorldBossBattle) X(Equipments) \
    X(Clan) X(SeasonPass) X(StartBattle) X(FarmBattle)
// clang-format on
NAMED_ENUM(TutorialId, TUTORIAL_ID_VALUES);

} // namespace Tutorials
