#pragma once

#include "player/record/KGPlayer.h"

namespace KGInfrastructure {

// The current player's record, for views and helpers. Throws while there is none.
KGPlayer& CurrentPlayer();

// Do not keep it across a wait or a signal: a world switch replaces the record.
template <class T>
T& CurrentPartition()
{
    return CurrentPlayer().GetNamespace<T>();
}

} // namespace KGInfrastructure
