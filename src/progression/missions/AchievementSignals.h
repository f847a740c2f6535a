#pragma once

#include "framework/signals/Signal.h"

namespace Achievements {

struct AchievementMissionData;

// Raised by AchievementNamespace with the new value.
struct AchievementCurrentEventIdBroadcastSignal : Signal<int> {};

// Lets a mission sum the gems that the player spends.
struct GemsSpentMissionPayload {
    int Amount = 0;

    RECORD(GemsSpentMissionPayload, FIELD(Amount));
};
struct GemsSpentMissionSignal : Signal<GemsSpentMissionPayload> {};

// A mission's reward has been granted, with the mission.
struct ClaimAchievementSignal : Signal<AchievementMissionData> {};

// Every mission row on the screen draws itself again.
struct RefreshActiveAchievementSignal : Signal<> {};

} // namespace Achievements
