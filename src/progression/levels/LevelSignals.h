#pragma once

#include "framework/signals/Signal.h"

namespace Levels {

// Raised by LevelNamespace with the new value.
struct PlayerLevelBroadcastSignal : Signal<int> {};
struct PlayerExpBroadcastSignal : Signal<std::int64_t> {};

// Once for each batch of levels gained.
struct PlayerLevelUpSignalPayload {
    int NewLevel = 0;
    int OldLevel = 0;
    int Amount = 0;

    RECORD(PlayerLevelUpSignalPayload, FIELD(NewLevel), FIELD(OldLevel), FIELD(Amount));
};
struct PlayerLevelUpSignal : Signal<PlayerLevelUpSignalPayload> {};

} // namespace Levels
