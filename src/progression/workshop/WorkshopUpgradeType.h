#pragma once

#include "base/Enum.h"

namespace Workshop {

// clang-format off
#define WORKSHOP_UPGRADE_TYPE_VALUES(X) \
    X(Attack) X(PVPAttack) X(Health) X(PVPHealth) X(GoldDrop) X(ExpDrop) X(EnergyCapacity) X(FlagsBonus) \
    X(DoubleDamage) X(TripleDamage) X(Dodge)
// clang-format on
NAMED_ENUM(WorkshopUpgradeType, WORKSHOP_UPGRADE_TYPE_VALUES);

} // namespace Workshop
