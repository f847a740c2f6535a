#pragma once

#include "framework/signals/Signal.h"

namespace TreasureHunt {

// Raised by TreasureHuntNamespace with the new value.
struct TreasureKeysBroadcastSignal : Signal<int> {};

} // namespace TreasureHunt
