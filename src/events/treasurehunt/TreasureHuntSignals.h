#pragma once

#include "framework/signals/Signal.h"
#include "items/ItemState.h"

namespace TreasureHunt {

// Raised by TreasureHuntNamespace with the new value.
struct TreasureKeysBroadcastSignal : Signal<int> {};

// A tap on a board slot, with the chest that was dealt under it.
struct TreasureHuntClickedRecord {
    int RewardIndex = 0; // The chest, an index into the stage's chests.
    int TreasureIndex = 0; // The slot.
    int KeysRequire = 0;
    Items::ItemState Reward;

    RECORD(TreasureHuntClickedRecord, FIELD(RewardIndex), FIELD(TreasureIndex), FIELD(KeysRequire), FIELD(Reward));
};
struct TreasureHuntClickedSignal : Signal<TreasureHuntClickedRecord> {};

// Under the slot that has just been opened.
struct TreasureHuntCollectedSignal : KeySignal<int> {};

struct TreasureHuntStageCompletedSignal : Signal<> {};

} // namespace TreasureHunt
