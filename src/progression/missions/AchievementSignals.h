#pragma once

#include "framework/signals/Signal.h"

namespace Achievements {

// Raised by AchievementNamespace with the new value.
struct AchievementCurrentEventIdBroadcastSignal : Signal<int> {};

// Lets a mission sum the gems that the player spends.
struct GemsSpentMissionPayload {
    int Amount = 0;

    RECORD(GemsSpentMissionPayload, FIELD(Amount));
};
struct GemsSpentMissionSignal : Signal<GemsSpentMissionPayload> {};

} // namespace Achievements
