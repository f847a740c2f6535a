#pragma once

#include "framework/signals/Signal.h"
#include "framework/time/KGDate.h"

namespace KGInfrastructure {

// Once a frame, with the server time in Unix milliseconds. It starts before a player is loaded.
struct TickSignal : Signal<std::int64_t> {};

// The loaded player's first frame on a new server date.
struct DayMoveOnSignal : Signal<KGDate> {};

} // namespace KGInfrastructure
