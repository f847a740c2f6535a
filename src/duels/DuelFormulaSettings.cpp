/*
 * Checks the numbers that DuelUtils computes with, and throws std::invalid_argument at the first
 * entry that breaks a rule.
 */
#include "duels/DuelFormulaSettings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Duels {
namespace {

void Require(bool holds, Workshop::DuelFormulaType type, std::string_view what)
{
    if (!holds)
        throw std::invalid_argument(fmt::format("{} needs {}", type, what));
}

} // namespace

void DuelFormulaSettings::ValidateFormulas() const
{
    // ComputeExpoBulkGeometric divides by e^ratio - 1, which is 0 for a ratio of 0.
    for (const Numbers* ratios : {&ExpoUpgradeFormulaRatioMap, &ExpoEffectFormulaRatioMap})
        for (const auto& [type, ratio] : *ratios)
            Require(ratio > 0, type, "a ratio above 0");

    for (const auto& [type, base] : ExpoUpgradeFormulaBaseMap) {
        // Level 1 is the cheapest, since the ratio is above 0. Base 5, ratio 0.1 and offset 1 give
        // an exponent of 0 and a first price of 5.
        const double exponent = (1 - ExpoUpgradeFormulaOffsetMap.At(type)) * ExpoUpgradeFormulaRatioMap.At(type);
        Require(base * std::exp(exponent) >= 1, type, "a first price of at least 1");
    }
    for (const auto& [type, prices] : ConstantUpgradePricesMap)
        Require(!prices.empty() && std::ranges::min(prices) > 0, type, "prices above 0");
    for (const auto& [type, effects] : ConstantUpgradeEffectsMap)
        Require(!effects.empty(), type, "at least one effect");

    // Written as a negation so that NaN fails too.
    if (!(EnemyCountDivisor > 0))
        throw std::invalid_argument("EnemyCountDivisor must be above 0");
    // 0 means that no band has been seen yet. Bands from 1, 10 and 10 throw at the third, as 10
    // does not rise above 10; an empty list passes.
    int from = 0;
    for (const EnemyRarityBand& band : EnemyRarityBands) {
        if (band.FromLevel <= from || (from == 0 && band.FromLevel != 1))
            throw std::invalid_argument("EnemyRarityBands must start at level 1 and rise");
        from = band.FromLevel;
        int total = 0;
        for (const auto& [rarity, weight] : band.Weights) {
            if (weight < 0 || rarity == Items::Rarity::None)
                throw std::invalid_argument(
                    fmt::format("EnemyRarityBands from level {}: {} weighs {}", from, rarity, weight));
            total += weight;
        }
        if (total <= 0)
            throw std::invalid_argument(fmt::format("EnemyRarityBands from level {} weighs nothing", from));
    }
}

} // namespace Duels
