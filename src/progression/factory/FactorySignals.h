#pragma once

#include "framework/signals/Signal.h"

namespace Factory {

// A tile has been bought. Its id reaches the missions.
struct FactoryItemUnlockedSignalPayload {
    int Id = 0;

    RECORD(FactoryItemUnlockedSignalPayload, FIELD(Id));
};
struct FactoryItemUnlockedSignal : Signal<FactoryItemUnlockedSignalPayload> {};

} // namespace Factory
