#pragma once

#include "framework/signals/Signal.h"

namespace SeasonPass {

// Raised by SeasonPassNamespace with the new value.
struct PassSeasonBroadcastSignal : Signal<int> {};
struct SeasonPassLevelBroadcastSignal : Signal<int> {};
struct SeasonPassTicketsBroadcastSignal : Signal<int> {};

// After every single reward that the screen claims.
struct SeasonPassClaimedSignal : Signal<> {};

} // namespace SeasonPass
