#pragma once

#include "framework/signals/Signal.h"

namespace Farm {

// Raised by the duel service once a farm duel has passed its energy check.
struct FarmDuelEnteredSignal : Signal<> {};

} // namespace Farm
