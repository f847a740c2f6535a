#pragma once

#include "base/Enum.h"

namespace KGInfrastructure {

// The feature menu, and the two columns of the home screen.
#define BADGE_LOCATION_VALUES(X) X(Menu) X(LobbyLeft) X(LobbyRight)
NAMED_ENUM(BadgeLocation, BADGE_LOCATION_VALUES);

} // namespace KGInfrastructure
