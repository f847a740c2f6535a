#pragma once

#include "framework/signals/Signal.h"

namespace KGInfrastructure {

// Asks for the world's score tables to be fetched anew.
struct FetchLiveOpsSignal : Signal<> {};

} // namespace KGInfrastructure
