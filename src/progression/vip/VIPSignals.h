#pragma once

#include "framework/signals/Signal.h"

namespace VIP {

// Raised by VIPNamespace with the new value.
struct VIPBroadcastSignal : Signal<int> {};
struct VIPPointsBroadcastSignal : Signal<int> {};
struct PremiumBroadcastSignal : Signal<bool> {};

// Once for each level gained, with that level.
struct PlayerVIPLevelUpSignal : Signal<int> {};

} // namespace VIP
