#pragma once

#include "base/Decimal.h"
#include "items/eggs/EggState.h"

namespace Eggs {

// One egg as the game handles it. It finds its catalogue entry by the id in its state.
struct EggInfo {
    EggInfo() = default;
    explicit EggInfo(int id) : State{.id = id} {}

    // A copy whose duel factors are 1 again.
    EggInfo Clone() const
    {
        EggInfo clone;
        clone.State = State;
        return clone;
    }

    EggState State;

    // Only the copies that fight in a duel carry other values.
    Decimal DuelExtraHealthFactor = 1;
    Decimal DuelExtraDamageFactor = 1;

    RECORD(EggInfo, FIELD_AS(State, "state"));
};

} // namespace Eggs
