#pragma once

#include "framework/signals/Signal.h"

namespace SkillsTree {

// Raised by SkillsTreeNamespace with the new value.
struct SkillPointsBroadcastSignal : Signal<int> {};

} // namespace SkillsTree
