#pragma once

#include "framework/signals/Signal.h"

namespace KGInfrastructure {

// Raised by CoreCurrencyNamespace with the new value.
struct GoldBroadcastSignal : Signal<double>, ICachedSignal {};
struct SegmentedGoldBroadcastSignal : Signal<int>, ICachedSignal {};
struct GemsBroadcastSignal : Signal<std::int64_t>, ICachedSignal {};

} // namespace KGInfrastructure
