/*
 * Carries the player's wishes to the idle-rewards service: to open the pop-up, or to claim, with
 * IsDouble doubling every reward.
 */
#pragma once

#include "framework/signals/Signal.h"

namespace IdleRewards {

// The home screen's idle-rewards button.
struct OpenIdleRewardsPopUpSignal : Signal<> {};

struct ClaimIdleRewardsSignalPayload {
    bool IsDouble = false;

    RECORD(ClaimIdleRewardsSignalPayload, FIELD(IsDouble));
};
struct ClaimIdleRewardsSignal : Signal<ClaimIdleRewardsSignalPayload> {};

} // namespace IdleRewards
