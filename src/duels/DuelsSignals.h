#pragma once

#include "framework/signals/Signal.h"

namespace Duels {

class DuelBoardSlotView;

// Raised by DuelsNamespace with the number now owned.
struct DamageBoosterBroadcastSignal : Signal<int> {};
struct TimerBoosterBroadcastSignal : Signal<int> {};
struct ManaBoosterBroadcastSignal : Signal<int> {};
struct ExperienceBoosterBroadcastSignal : Signal<int> {};

// The player has dropped an egg from the holder onto a board slot.
struct SlotDroppedSignal : Signal<> {};

// An egg on the board has died.
struct BrawlixDiedPayload {
    Ref<DuelBoardSlotView> Attacker;
    Ref<DuelBoardSlotView> Slot;
    bool IsEnemy = false;
};
struct BrawlixDiedSignal : Signal<BrawlixDiedPayload> {};

} // namespace Duels
