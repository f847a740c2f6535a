#pragma once

#include "framework/signals/Signal.h"

namespace Levels {

// Raised by LevelNamespace with the new value.
struct PlayerLevelBroadcastSignal : Signal<int> {};
struct PlayerExpBroadcastSignal : Signal<std::int64_t> {};

} // namespace Levels
