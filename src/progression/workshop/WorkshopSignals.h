#pragma once

#include "framework/signals/Signal.h"
#include "progression/workshop/WorkshopUpgradeType.h"

namespace Workshop {

struct WorkshopUpgradeBroadcastPayload {
    WorkshopUpgradeType Type{};

    // The upgrade's level.
    int Amount = 0;

    RECORD(WorkshopUpgradeBroadcastPayload, FIELD(Type), FIELD(Amount));
};
struct WorkshopUpgradeBroadcastSignal : Signal<WorkshopUpgradeBroadcastPayload> {};

// After every press of an upgrade button, even one that bought nothing.
struct WorkshopItemUpgradedSignalPayload {
    WorkshopUpgradeType Type{};
    int Combo = 0; // The levels bought.

    RECORD(WorkshopItemUpgradedSignalPayload, FIELD(Type), FIELD(Combo));
};
struct WorkshopItemUpgradedSignal : Signal<WorkshopItemUpgradedSignalPayload> {};

} // namespace Workshop
