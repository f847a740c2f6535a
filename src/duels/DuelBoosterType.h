/*
 * Lists the boosters once, and NAMED_ENUM makes the enumeration from that list.
 */
#pragma once

#include "base/Enum.h"

namespace Duels {

#define DUEL_BOOSTER_TYPE_VALUES(X) X(DamageBooster) X(TimerBooster) X(ManaBooster) X(ExperienceBooster)
NAMED_ENUM(DuelBoosterType, DUEL_BOOSTER_TYPE_VALUES);

} // namespace Duels
