#pragma once

#include "framework/signals/Signal.h"

namespace ConvertMaster {

// The player has agreed to trade so many bags for so much gold.
struct ConvertClaimedPayload {
    double Gold = 0;
    int Bags = 0;

    RECORD(ConvertClaimedPayload, FIELD(Gold), FIELD(Bags));
};
struct ConvertClaimedSignal : Signal<ConvertClaimedPayload> {};

} // namespace ConvertMaster
