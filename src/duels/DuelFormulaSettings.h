#pragma once

#include "base/OrderedMap.h"
#include "framework/Prelude.h"
#include "progression/workshop/DuelFormulaType.h"

#include <vector>

namespace Duels {

// The part of DuelsConfiguration that DuelUtils reads.
struct DuelFormulaSettings {
    using Numbers = OrderedMap<Workshop::DuelFormulaType, double>;
    using Lists = OrderedMap<Workshop::DuelFormulaType, std::vector<double>>;

    // Throws for a curve that does not rise, an empty list, or a level that would be free.
    void ValidateFormulas() const;

    // Level l costs, or adds, base x e^(ratio x (l - offset)).
    Numbers ExpoUpgradeFormulaBaseMap;
    Numbers ExpoUpgradeFormulaRatioMap;
    Numbers ExpoUpgradeFormulaOffsetMap;
    Numbers ExpoEffectFormulaBaseMap;
    Numbers ExpoEffectFormulaRatioMap;
    Numbers ExpoEffectFormulaOffsetMap;

    // An entry for each level from 1. The last one stands for all later levels.
    Lists ConstantUpgradePricesMap;
    Lists ConstantUpgradeEffectsMap;

    // For each kill, before bonuses.
    int EnemyExpGained = 0;

    RECORD(DuelFormulaSettings, REMOTE_FIELD(ExpoUpgradeFormulaBaseMap), REMOTE_FIELD(ExpoUpgradeFormulaRatioMap),
        REMOTE_FIELD(ExpoUpgradeFormulaOffsetMap), REMOTE_FIELD(ExpoEffectFormulaBaseMap),
        REMOTE_FIELD(ExpoEffectFormulaRatioMap), REMOTE_FIELD(ExpoEffectFormulaOffsetMap),
        REMOTE_FIELD(ConstantUpgradePricesMap), REMOTE_FIELD(ConstantUpgradeEffectsMap), REMOTE_FIELD(EnemyExpGained));
};

} // namespace Duels
