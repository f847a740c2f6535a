/*
 * Gives each statistic a signal type of its own, so that the three carrying an int can still be
 * subscribed to separately.
 */
#pragma once

#include "framework/signals/Signal.h"
#include "framework/time/KGDate.h"

#include <optional>

namespace Statistics {

// Raised by StatisticsNamespace with the new value.
struct TotalEggsKilledBroadcastSignal : Signal<int> {};
struct TotalGoldCollectedBroadcastSignal : Signal<double> {};
struct TotalArenaVictoriesBroadcastSignal : Signal<int> {};
struct TotalPlayedDaysBroadcastSignal : Signal<int> {};
// Carries an empty optional while there is no date.
struct LastLoginDateBroadcastSignal : Signal<std::optional<KGDate>> {};

} // namespace Statistics
