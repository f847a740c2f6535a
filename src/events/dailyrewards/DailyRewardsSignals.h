#pragma once

#include "framework/signals/Signal.h"
#include "items/ItemState.h"

namespace DailyRewards {

// A tile's prize has been taken, and granted.
struct DailyRewardsCollectedSignal : Signal<Items::ItemState> {};

} // namespace DailyRewards
