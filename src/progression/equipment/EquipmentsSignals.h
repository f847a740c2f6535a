#pragma once

#include "framework/signals/Signal.h"

namespace Equipments {

// Raised by EquipmentsNamespace with the new value.
struct FragmentBroadcastSignal : Signal<int>, ICachedSignal {};

// The bag or the equipped pieces have changed: the equipment tab draws itself again.
struct RefreshEquipmentsSignal : Signal<> {};

} // namespace Equipments
