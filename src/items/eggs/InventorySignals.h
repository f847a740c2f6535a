#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/signals/Signal.h"
#include "items/eggs/EggInfo.h"

namespace Eggs {

struct EggUnlockedSignal : Signal<EggInfo> {};

struct EggRankUpSignalPayload {
    // Not the egg's id but its new count of stars, which is what missions ask for.
    int Id = 0;

    RECORD(EggRankUpSignalPayload, FIELD(Id));
};
struct EggRankUpSignal : Signal<EggRankUpSignalPayload> {};

// An egg has joined the team, or left it.
struct SummonedEggSignal : Signal<> {};
struct RemovedEggSignal : Signal<> {};

struct InventoryEggHolderClickedPayload {
    // The team slot for a stage of the upper row, and otherwise the egg's place among the unlocked ones.
    int CurrentIndex = 0;
    bool IsTopHolder = false;

    RECORD(InventoryEggHolderClickedPayload, FIELD(CurrentIndex), FIELD(IsTopHolder));
};
struct InventoryEggHolderClickedSignal : Signal<InventoryEggHolderClickedPayload> {};

struct InventoryLockEggHolderClickedPayload {
    EggInfo eggInfo;

    RECORD(InventoryLockEggHolderClickedPayload, FIELD(eggInfo));
};
struct InventoryLockEggHolderClickedSignal : Signal<InventoryLockEggHolderClickedPayload> {};

// A tap on an egg's picture, keyed by the name of the place that shows it. Nothing listens to it yet.
struct EggPointerClickEventSignal : KeySignal<std::string, Engine::PointerEvent> {};

} // namespace Eggs
