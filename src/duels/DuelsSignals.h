#pragma once

#include "framework/signals/Signal.h"

namespace Duels {

// Raised by DuelsNamespace with the number now owned.
struct DamageBoosterBroadcastSignal : Signal<int> {};
struct TimerBoosterBroadcastSignal : Signal<int> {};
struct ManaBoosterBroadcastSignal : Signal<int> {};
struct ExperienceBoosterBroadcastSignal : Signal<int> {};

} // namespace Duels
