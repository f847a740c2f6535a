#pragma once

#include "base/Enum.h"

namespace KGInfrastructure {

// The home screen's tabs, from left to right.
#define HOME_MODE_VALUES(X) X(None, -1) X(Workshop) X(Inventory) X(Stage) X(Clan) X(Equipment)
NAMED_ENUM(HomeMode, HOME_MODE_VALUES);

} // namespace KGInfrastructure
