#pragma once

#include "framework/signals/Signal.h"

namespace LuckyWheel {

// Raised by LuckyWheelNamespace with the new value.
struct CrystalsBroadcastSignal : Signal<int> {};

// Once for every spin that was paid for.
struct LuckyWheelSpinSignal : Signal<> {};

} // namespace LuckyWheel
