#pragma once

#include "framework/signals/Signal.h"

namespace LuckyWheel {

// Raised by LuckyWheelNamespace with the new value.
struct CrystalsBroadcastSignal : Signal<int> {};

} // namespace LuckyWheel
