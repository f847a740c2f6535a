#pragma once

#include "framework/signals/Signal.h"
#include "items/ItemState.h"
#include "ui/home/HomeMode.h"

#include <vector>

namespace KGInfrastructure {

struct HomeEnteredSignal : Signal<> {};

// Also when the tab that is chosen was selected already.
struct HomeModeChangedSignal : Signal<HomeMode> {};

// Flies the rewards into their counters, and grants nothing. Raised before they are granted, it also makes the
// counters wait for the icons.
struct TriggerHomeRewardsSignal : Signal<std::vector<Items::ItemState>> {};

} // namespace KGInfrastructure
