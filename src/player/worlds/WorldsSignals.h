#pragma once

#include "framework/signals/Signal.h"

namespace KGInfrastructure {

// A world's player has become the current one, and the features start. It comes again after every world switch.
struct PlayerLoggedInSignal : Signal<> {};

} // namespace KGInfrastructure
