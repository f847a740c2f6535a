#pragma once

#include "base/OrderedMap.h"
#include "framework/Prelude.h"
#include "items/Rarity.h"
#include "progression/workshop/DuelFormulaType.h"

#include <vector>

namespace Duels {

// From a stage on, the share of the enemy board that each rarity takes, by weight. A rarity without a weight does not
// come; each board keeps the eggs of a smaller one of the same weights and adds to them.
struct EnemyRarityBand {
    int FromLevel = 1;
    OrderedMap<Items::Rarity, int> Weights;

    RECORD(EnemyRarityBand, FIELD(FromLevel), FIELD(Weights));
};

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

    // A stage brings ceiling(sqrt(stage) / this) enemies, at most a full board: the smaller, the faster boards fill.
    double EnemyCountDivisor = 1.2;
    // In the order of their first levels, the first from level 1; none keeps the weights that the game has always had.
    std::vector<EnemyRarityBand> EnemyRarityBands;

    RECORD(DuelFormulaSettings, REMOTE_FIELD(ExpoUpgradeFormulaBaseMap), REMOTE_FIELD(ExpoUpgradeFormulaRatioMap),
        REMOTE_FIELD(ExpoUpgradeFormulaOffsetMap), REMOTE_FIELD(ExpoEffectFormulaBaseMap),
        REMOTE_FIELD(ExpoEffectFormulaRatioMap), REMOTE_FIELD(ExpoEffectFormulaOffsetMap),
        REMOTE_FIELD(ConstantUpgradePricesMap), REMOTE_FIELD(ConstantUpgradeEffectsMap), REMOTE_FIELD(EnemyExpGained),
        REMOTE_FIELD(EnemyCountDivisor), REMOTE_FIELD(EnemyRarityBands));
};

} // namespace Duels
