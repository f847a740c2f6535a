#pragma once

#include "framework/Prelude.h"

namespace Eggs {

#define EGG_SLOT_STATUS_VALUES(X) X(Busy) X(Empty)
NAMED_ENUM(EggSlotStatus, EGG_SLOT_STATUS_VALUES);

// One place in the player's team.
struct EggSlot {
    static constexpr int NoEgg = -1;

    EggSlotStatus Status = EggSlotStatus::Empty;
    int EggId = NoEgg;

    RECORD(EggSlot, FIELD(Status), FIELD(EggId));
};

} // namespace Eggs
