#pragma once

#include "framework/signals/Signal.h"

namespace KGInfrastructure {

// With the badge's EventId, also when it is locked.
struct BadgeClickedSignal : Signal<std::string> {};

} // namespace KGInfrastructure
