#pragma once

#include "base/Enum.h"

namespace KGInfrastructure {

// Where the player is: choosing a world, at home, or in a duel.
#define KG_GAME_STATE_VALUES(X) X(Auth) X(Lobby) X(Battle)
NAMED_ENUM(KGGameState, KG_GAME_STATE_VALUES);

} // namespace KGInfrastructure
