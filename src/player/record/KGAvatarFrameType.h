/*
 * Defines the avatar frame types from a single list of names.
 */
#pragma once

#include "base/Enum.h"

namespace KGInfrastructure {

#define AVATAR_FRAME_TYPE_VALUES(X) X(Basic) X(Premium) X(Season1) X(Wild) X(Fire) X(Gold)
NAMED_ENUM(KGAvatarFrameType, AVATAR_FRAME_TYPE_VALUES);

} // namespace KGInfrastructure
