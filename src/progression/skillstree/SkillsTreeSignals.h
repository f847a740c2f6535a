#pragma once

#include "framework/signals/Signal.h"

namespace SkillsTree {

// Raised by SkillsTreeNamespace with the new value.
struct SkillPointsBroadcastSignal : Signal<int> {};

// The id of the node that has gained a level.
struct UpgradedSkillSignal : Signal<int> {};

} // namespace SkillsTree
