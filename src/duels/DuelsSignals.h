#pragma once

#include "framework/signals/Signal.h"

namespace Duels {

class DuelBoardSlotView;

// Raised by DuelsNamespace with the number now owned.
struct DamageBoosterBroadcastSignal : Signal<int> {};
struct TimerBoosterBroadcastSignal : Signal<int> {};
struct ManaBoosterBroadcastSignal : Signal<int> {};
struct ExperienceBoosterBroadcastSignal : Signal<int> {};

// An egg on the board has died.
struct BrawlixDiedPayload {
    Ref<DuelBoardSlotView> Attacker;
    Ref<DuelBoardSlotView> Slot;
    bool IsEnemy = false;
};
struct BrawlixDiedSignal : Signal<BrawlixDiedPayload> {};

} // namespace Duels
