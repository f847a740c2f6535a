#pragma once

#include "framework/signals/Signal.h"

namespace Equipments {

// Raised by EquipmentsNamespace with the new value.
struct FragmentBroadcastSignal : Signal<int>, ICachedSignal {};

} // namespace Equipments
