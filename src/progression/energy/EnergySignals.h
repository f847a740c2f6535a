#pragma once

#include "framework/signals/Signal.h"

namespace Energy {

// Raised by EnergyNamespace with the new value.
struct PlayerEnergyBroadcastSignal : Signal<int>, ICachedSignal {};
struct PlayerMaxEnergyBroadcastSignal : Signal<int>, ICachedSignal {};
struct PlayerLastReceivedEnergyTimestampBroadcastSignal : Signal<std::int64_t>, ICachedSignal {};

} // namespace Energy
