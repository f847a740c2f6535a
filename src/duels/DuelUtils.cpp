/*
 * Turns levels into enemy stats, drops, workshop prices and effects, and works back from a budget
 * to the number of levels it buys. Two shapes carry the sums over several levels: a geometric
 * series in ComputeExpoBulkGeometric, and a list with a repeating last entry in SumOfLevels.
 * FamilyOf decides which shape and which settings map belong to a workshop type. The settings are
 * read anew on each call and nothing is kept between calls, while enemy health, damage and chances
 * rest on the constants below alone.
 */
#include "duels/DuelUtils.h"

#include "base/Numbers.h"
#include "duels/DuelsService.h"
#include "progression/energy/EnergyService.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace Duels::DuelUtils {
namespace {

using enum DuelFormulaType;

// Saved progress is measured against these curves, so they are rules of the game and not settings.
constexpr double EnemyBaseHealth = 40;
constexpr double EnemyHealthRatio = 0.176449514392;
constexpr double EnemyHealthPerDamage = 25;
constexpr double EnemyBaseChance = 10;
constexpr double EnemyChanceLevels = 300;
constexpr double EnemyCountDivisor =
    1.2; // Of the experience that a kill is worth; boards take theirs from the settings.
constexpr int BoardSlots = 20;
constexpr double BaseGoldDrop = 2;
constexpr double GoldDropRatio = 0.040907;
constexpr double BasePVPHealth = 250;
constexpr double BasePVPDamage = 10;

enum class Family { ExpoPrice, ExpoBenefit, ConstantPrice, ConstantBenefit };

// A type without a case counts as a constant benefit, so a new price or exponential effect must be
// listed here, or it is looked up in the wrong map.
Family FamilyOf(DuelFormulaType type)
{
    switch (type) {
    case WorkshopDamageUpgrade:
    case WorkshopHealthUpgrade:
    case WorkshopGoldDropUpgrade:
    case WorkshopExpDropUpgrade: return Family::ExpoPrice;
    case WorkshopDamageEffect:
    case WorkshopHealthEffect: return Family::ExpoBenefit;
    case WorkshopPVPDamageUpgrade:
    case WorkshopPVPHealthUpgrade:
    case WorkshopDoubleDamageChanceUpgrade:
    case WorkshopTripleDamageChanceUpgrade:
    case WorkshopDodgeChanceUpgrade:
    case WorkshopEnergyCapacityUpgrade: return Family::ConstantPrice;
    default: return Family::ConstantBenefit;
    }
}

const DuelFormulaSettings& AdminConfiguration()
{
    return ServiceLocator::Get<DuelsService>().Configuration;
}

// Rises from just above the base chance towards base plus mostGained, without reaching it by
// formula. With 40 to gain, level 300 gives 10 + 40 x (1 - 1/e), about 35.3.
double EnemyChance(int level, double mostGained)
{
    return EnemyBaseChance + mostGained * (1 - std::exp(-level / EnemyChanceLevels));
}

// What a list holds for this level and the later ones.
std::span<const double> FromLevel(std::span<const double> entries, int level)
{
    if (level < 1)
        throw std::out_of_range("Upgrade levels start at 1");
    // The offset is capped because subspan must not start past the end. A level beyond the list
    // gets an empty span.
    return entries.subspan(std::min(std::size_t(level - 1), entries.size()));
}

// Adds the listed entries, then the last one for each level beyond them. For {5, 10, 20}, level 2
// and combo 4 give 10 + 20, plus 2 x 20, so 70. An empty list throws at entries.at, even for a
// combo of 0.
double SumOfLevels(const std::vector<double>& entries, int level, int combo)
{
    const auto rest = FromLevel(entries, level);
    const auto count = std::size_t(std::max(combo, 0));
    const auto listed = rest.first(std::min(count, rest.size()));
    return std::accumulate(listed.begin(), listed.end(), 0.0) +
        double(count - listed.size()) * entries.at(entries.size() - 1);
}

} // namespace

// Uses the closed form of a geometric series: a first level of 10 that doubles each time gives (8
// - 1) x 10 / (2 - 1) = 70 for three levels. As only the total is truncated, levels worth 10.6 and
// 12.6 make 23 together but 10 + 12 = 22 one by one.
double ComputeExpoBulkGeometric(int startLevel, int count, double baseValue, double ratio, double offset)
{
    const double first = std::exp((startLevel - offset) * ratio) * baseValue;
    // Going through the quotient could round a whole price to just below itself, and truncation
    // would then take off 1.
    if (count == 1)
        return std::trunc(first);
    return count < 1 ? 0 : std::trunc((std::exp(count * ratio) - 1) * first / (std::exp(ratio) - 1));
}

double ComputeHealth(int level, int combo)
{
    return ComputeExpoBulkGeometric(level, combo, EnemyBaseHealth, EnemyHealthRatio, 1);
}

double ComputeDamage(int level, int combo)
{
    // Divides the health after its truncation and keeps the fraction: level 1 has 40 health and
    // 1.6 damage.
    return ComputeHealth(level, combo) / EnemyHealthPerDamage;
}

double ComputeEnemyDoubleDamageChance(int level)
{
    return EnemyChance(level, 40);
}

double ComputeEnemyTripleDamageChance(int level)
{
    return EnemyChance(level, 20);
}

double ComputeEnemyDodgeChance(int level)
{
    return EnemyChance(level, 10);
}

int ComputeAmountOfEnemiesInDuel(double floor)
{
    // Level 30 gives 5.48 / 1.2 = 4.56, so 5.
    return ToInt(std::ceil(std::sqrt(floor) / EnemyCountDivisor));
}

int ComputeAmountOfEnemiesOnBoard(int level)
{
    return std::clamp(ToInt(std::ceil(std::sqrt(level) / AdminConfiguration().EnemyCountDivisor)), 1, BoardSlots);
}

double ComputeDrop(Items::ItemType type, int level, int combo)
{
    if (type == Items::ItemType::Gold)
        return ComputeExpoBulkGeometric(level, combo, BaseGoldDrop, GoldDropRatio, 0);
    // The combo plays no part here. The count comes from the fixed divisor, so changing the
    // settings' board growth leaves the experience as it is. At level 30, 3 per kill makes 3 x 5 =
    // 15; from level 520 the factor stays at 20.
    if (type == Items::ItemType::Exp)
        return double(AdminConfiguration().EnemyExpGained) *
            std::clamp(ComputeAmountOfEnemiesInDuel(level), 1, BoardSlots);
    return 0;
}

double FormulasMap(DuelFormulaType type, int level, int combo)
{
    switch (FamilyOf(type)) {
    case Family::ExpoPrice: return ComputeExpoUpgradePrice(type, level, combo);
    case Family::ExpoBenefit: return ComputeExpoUpgradeBenefit(type, level, combo);
    case Family::ConstantPrice: return ComputeConstantsUpgradePrice(type, level, combo);
    case Family::ConstantBenefit: break;
    }
    return ComputeConstantsUpgradeBenefits(type, level, combo);
}

double ComputeExpoUpgradePrice(DuelFormulaType type, int level, int combo)
{
    const DuelFormulaSettings& settings = AdminConfiguration();
    return ComputeExpoBulkGeometric(level, combo, settings.ExpoUpgradeFormulaBaseMap.At(type),
        settings.ExpoUpgradeFormulaRatioMap.At(type), settings.ExpoUpgradeFormulaOffsetMap.At(type));
}

double ComputeExpoUpgradeBenefit(DuelFormulaType type, int level, int combo)
{
    const DuelFormulaSettings& settings = AdminConfiguration();
    return ComputeExpoBulkGeometric(level, combo, settings.ExpoEffectFormulaBaseMap.At(type),
        settings.ExpoEffectFormulaRatioMap.At(type), settings.ExpoEffectFormulaOffsetMap.At(type));
}

double ComputeConstantsUpgradePrice(DuelFormulaType type, int level, int combo)
{
    return SumOfLevels(AdminConfiguration().ConstantUpgradePricesMap.At(type), level, combo);
}

double ComputeConstantsUpgradeBenefits(DuelFormulaType type, int level, int combo)
{
    return SumOfLevels(AdminConfiguration().ConstantUpgradeEffectsMap.At(type), level, combo);
}

double ComputePVPHealth(int level, int combo)
{
    // A combo of 0 leaves just the base.
    return FormulasMap(WorkshopPVPHealthEffect, level, combo) + BasePVPHealth;
}

double ComputePVPDamage(int level, int combo)
{
    return FormulasMap(WorkshopPVPDamageEffect, level, combo) + BasePVPDamage;
}

double ComputeGoldDropBonus(int level, int combo)
{
    return FormulasMap(WorkshopGoldDropEffect, level, combo);
}

double ComputeExpDropBonus(int level, int combo)
{
    return FormulasMap(WorkshopExpDropEffect, level, combo);
}

double ComputeDoubleDamageChance(int level, int combo)
{
    return FormulasMap(WorkshopDoubleDamageChanceEffect, level, combo);
}

double ComputeTripleDamageChance(int level, int combo)
{
    return FormulasMap(WorkshopTripleDamageChanceEffect, level, combo);
}

double ComputeDodgeChance(int level, int combo)
{
    return FormulasMap(WorkshopDodgeChanceEffect, level, combo);
}

double ComputeEnergyCapacity(int level)
{
    // Level 1 adds nothing to the configured maximum, and each later level adds one.
    return double(level) + ServiceLocator::Get<Energy::EnergyService>().Configuration.maxEnergy - 1;
}

int ComputeUpgradeMaxCombo(DuelFormulaType type, int level, std::optional<int> maxLevel, double budget)
{
    const DuelFormulaSettings& settings = AdminConfiguration();
    int count = 0;
    if (FamilyOf(type) == Family::ConstantPrice) {
        count = ComputeConstantMaxAffordableUpgrades(level, budget, settings.ConstantUpgradePricesMap.At(type));
    } else if (FamilyOf(type) == Family::ExpoPrice) {
        count = ComputeExpoMaxAffordableUpgrades(level, budget, settings.ExpoUpgradeFormulaBaseMap.At(type),
            settings.ExpoUpgradeFormulaRatioMap.At(type), settings.ExpoUpgradeFormulaOffsetMap.At(type));
    }
    // With 5 levels affordable, level 8 of 10 gives 2. A level past the maximum makes the
    // difference negative, which becomes 0. The count is never negative, as clamp requires of its
    // upper bound.
    return maxLevel ? std::clamp(*maxLevel - level, 0, count) : count;
}

// Solves the series for its length, then corrects the result against the real price. With a first
// price of 10 that doubles and a budget of 75, log2(8.5) is about 3.09, so 3 levels for 70.
int ComputeExpoMaxAffordableUpgrades(int startLevel, double budget, double basePrice, double ratio, double offset)
{
    const auto price = [&](int count) { return ComputeExpoBulkGeometric(startLevel, count, basePrice, ratio, offset); };
    const double first = price(1);
    // A first price truncated to 0 would be a divisor below.
    if (budget < first || first < 1)
        return 0;

    // The estimate starts from a truncated price, so it can be too high. Rounding can also take it just below 1.
    int count = std::max(1, ToInt(std::log((std::exp(ratio) - 1) * budget / first + 1) / ratio));
    // Ends at 1 at the latest, because the first level is known to be affordable.
    while (price(count) > budget)
        --count;
    return count;
}

// Buys the listed levels in order, then as many at the last price as the rest allows. For {5, 10,
// 20} from level 2, a budget of 75 pays 10 + 20, and the remaining 45 buys two more at 20, so 4.
int ComputeConstantMaxAffordableUpgrades(int startLevel, double budget, std::span<const double> prices)
{
    int count = 0;
    double spent = 0;
    for (const double price : FromLevel(prices, startLevel)) {
        // Levels cannot be skipped, so a cheaper one further on does not matter.
        if (budget < spent + price)
            return count;
        spent += price;
        ++count;
    }
    return prices.empty() ? 0 : SaturatingAdd(count, std::max(0, ToInt((budget - spent) / prices.back())));
}

} // namespace Duels::DuelUtils
