#pragma once

#include "base/Enum.h"

namespace Workshop {

// Selects one of the workshop's formulas in DuelUtils. An Upgrade gives a price, and an Effect what the price buys.
// clang-format off
#define DUEL_FORMULA_TYPE_VALUES(X) \
    X(WorkshopDamageUpgrade) X(WorkshopHealthUpgrade) X(WorkshopGoldDropUpgrade) X(WorkshopExpDropUpgrade) \
    X(WorkshopDamageEffect) X(WorkshopHealthEffect) X(WorkshopGoldDropEffect) X(WorkshopExpDropEffect) \
    X(WorkshopPVPDamageUpgrade) X(WorkshopPVPDamageEffect) X(WorkshopPVPHealthUpgrade) X(WorkshopPVPHealthEffect) \
    X(WorkshopDoubleDamageChanceEffect) X(WorkshopDoubleDamageChanceUpgrade) \
    X(WorkshopTripleDamageChanceEffect) X(WorkshopTripleDamageChanceUpgrade) \
    X(WorkshopDodgeChanceEffect) X(WorkshopDodgeChanceUpgrade) \
    X(WorkshopEnergyCapacityUpgrade) X(WorkshopEnergyCapacityEffect)
// clang-format on
NAMED_ENUM(DuelFormulaType, DUEL_FORMULA_TYPE_VALUES);

} // namespace Workshop
