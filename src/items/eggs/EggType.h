#pragma once

#include "base/Enum.h"

namespace Eggs {

// An egg's element. Bosses cannot be collected, and Default stands for "any egg that can".
#define EGG_TYPE_VALUES(X) X(Default) X(Fire) X(Electric) X(Earth) X(Shadow) X(Water) X(Boss)
NAMED_ENUM(EggType, EGG_TYPE_VALUES);

} // namespace Eggs
