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

} // namespace Workshop
