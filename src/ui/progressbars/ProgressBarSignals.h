#pragma once

#include "framework/signals/Signal.h"
#include "ui/progressbars/KGProgressBarData.h"

namespace KGInfrastructure {

// After its reward has been granted.
struct KGMilestoneCollectedSignal : Signal<KGMilestoneData> {};

// Asks for the collected milestones of this event id to be forgotten.
struct ClearProgressBarCacheSignal : Signal<std::string> {};

} // namespace KGInfrastructure
