#pragma once

#include "framework/signals/Signal.h"

namespace Achievements {

// Raised by AchievementNamespace with the new value.
struct AchievementCurrentEventIdBroadcastSignal : Signal<int> {};

} // namespace Achievements
