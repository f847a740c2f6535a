/*
 * Pins the duel formulas to fixed values: enemy strength, enemy counts, gold, upgrade prices and
 * the split of progress into waves and stages. The first tests pass everything a formula needs as
 * arguments. Those on DuelFormulasTest first write lists and sizes into the configuration of
 * DuelsService, which the formulas and the progress data then read.
 */
#include "duels/DuelUtils.h"
#include "duels/DuelsService.h"
#include "items/ItemsTest.h"

// The curves of enemies, drops and workshop prices, at the values that players meet.
namespace Duels {
namespace {

using Workshop::DuelFormulaType;

TEST(DuelUtilsTest, TheEnemyCurvesGiveTheirKnownValues)
{
    struct Case {
        int level;
        double health;
        double damage;
        double doubleChance;
        double tripleChance;
        double dodgeChance;
    };
    // In each row the damage is a 25th of the health: 40 gives 1.6 and 1143 gives 45.72.
    for (const Case& c :
        std::vector<Case>{{1, 40, 1.6, 10.1331, 10.0666, 10.0333}, {2, 47, 1.88, 10.2658, 10.1329, 10.0664},
            {10, 195, 7.8, 11.3114, 10.6557, 10.3278}, {20, 1143, 45.72, 12.5797, 11.2899, 10.6449}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(DuelUtils::ComputeHealth(c.level, 1), c.health);
        EXPECT_NEAR(DuelUtils::ComputeDamage(c.level, 1), c.damage, 1e-9);
        EXPECT_NEAR(DuelUtils::ComputeEnemyDoubleDamageChance(c.level), c.doubleChance, 1e-4);
        EXPECT_NEAR(DuelUtils::ComputeEnemyTripleDamageChance(c.level), c.tripleChance, 1e-4);
        EXPECT_NEAR(DuelUtils::ComputeEnemyDodgeChance(c.level), c.dodgeChance, 1e-4);
    }
    // A bulk sum is truncated once, so it may exceed its levels one by one (40 + 47 + 56).
    EXPECT_EQ(DuelUtils::ComputeHealth(1, 3), 144);
    // A count of zero levels sums to nothing and is not taken as one.
    EXPECT_EQ(DuelUtils::ComputeHealth(1, 0), 0);
}

TEST(DuelUtilsTest, TheEnemyCountAndTheGoldOfAKillGrowWithTheLevel)
{
    // 519 and 520 stand on either side of a step, so a formula that is off by one level fails
    // here.
    for (const auto& [level, enemies] : {std::pair{1, 1}, {2, 2}, {6, 3}, {519, 19}, {520, 20}, {577, 21}})
        EXPECT_EQ(DuelUtils::ComputeAmountOfEnemiesInDuel(level), enemies) << level;
    for (const auto& [level, gold] : {std::pair{1, 2.0}, {10, 3.0}, {100, 119.0}})
        EXPECT_EQ(DuelUtils::ComputeDrop(Items::ItemType::Gold, level, 1), gold) << level;
}

TEST(DuelUtilsTest, ABudgetBuysOnlyTheLevelsWhosePriceItCovers)
{
    // Levels 1 to 3 cost 18 together, so 17 gold buys two of them.
    EXPECT_EQ(DuelUtils::ComputeExpoMaxAffordableUpgrades(1, 17, 5, 0.1, 0), 2);
    // A budget that equals the price is enough.
    EXPECT_EQ(DuelUtils::ComputeExpoMaxAffordableUpgrades(1, 18, 5, 0.1, 0), 3);
    EXPECT_EQ(DuelUtils::ComputeExpoMaxAffordableUpgrades(1, 4, 5, 0.1, 0), 0);

    const std::vector<double> prices{10, 20, 30};
    struct Case {
        int level;
        double budget;
        int levels;
    };
    // Past the end of the list the last price repeats. From level 1, 100 pays 10 + 20 + 30 + 30 =
    // 90, and the 10 left over buys no fifth level. From level 5, 65 pays 30 twice. With 25, the
    // 15 left after the first level falls short of 20.
    for (const Case& c : std::vector<Case>{{1, 100, 4}, {1, 25, 1}, {1, 9, 0}, {5, 65, 2}})
        EXPECT_EQ(DuelUtils::ComputeConstantMaxAffordableUpgrades(c.level, c.budget, prices), c.levels)
            << c.level << " with " << c.budget;
    // An empty list has no last price to repeat, so no level can be bought.
    EXPECT_EQ(DuelUtils::ComputeConstantMaxAffordableUpgrades(1, 100, {}), 0);
}

class DuelFormulasTest : public ItemsTest {};

TEST_F(DuelFormulasTest, AConstantLevelPastTheListCostsTheLastPriceAndAnEffectIsNeverBought)
{
    // A reference to the service's own settings, so the lists set below take effect at once.
    DuelFormulaSettings& settings = Get<DuelsService>().Configuration;
    settings.ConstantUpgradePricesMap.Set(DuelFormulaType::WorkshopPVPDamageUpgrade, {10, 20, 30});
    settings.ConstantUpgradeEffectsMap.Set(DuelFormulaType::WorkshopPVPHealthEffect, {5});

    // Three levels from level 2 cost 20 + 30 + 30 = 80, the last of them beyond the list.
    EXPECT_EQ(DuelUtils::FormulasMap(DuelFormulaType::WorkshopPVPDamageUpgrade, 2, 3), 80);
    EXPECT_EQ(DuelUtils::ComputePVPHealth(1, 0), 250);
    // The health starts at 250 and gains 5 for each of three levels. The effect list has one
    // entry, which repeats like the last price.
    EXPECT_EQ(DuelUtils::ComputePVPHealth(1, 3), 265);
    EXPECT_EQ(DuelUtils::ComputeUpgradeMaxCombo(DuelFormulaType::WorkshopPVPDamageUpgrade, 1, std::nullopt, 100), 4);
    // The limit of 10 leaves two levels above 8, though 1000 gold would pay for many more at 30
    // each.
    EXPECT_EQ(DuelUtils::ComputeUpgradeMaxCombo(DuelFormulaType::WorkshopPVPDamageUpgrade, 8, 10, 1000), 2);
    EXPECT_EQ(DuelUtils::ComputeUpgradeMaxCombo(DuelFormulaType::WorkshopPVPDamageEffect, 1, std::nullopt, 1e9), 0);
}

TEST_F(DuelFormulasTest, TheProgressCountsWavesWithinStagesWithinDifficulties)
{
    DuelsConfiguration& settings = Get<DuelsService>().Configuration;
    settings.WavesPerStage = 5;
    // Ten stages of five waves make the 50 levels of one difficulty.
    settings.Stages.resize(10, "Meadow");
    struct Case {
        int progress;
        int difficulty;
        int stage;
        int wave;
        int passedStages;
    };
    // Progress, stage and wave count from 1, difficulty from 0, so the split works on progress
    // minus 1. For 49 that is 48: nine full stages are passed and 3 is left over, which gives
    // stage 10, wave 4. 50 still belongs to difficulty 0, and 51 opens difficulty 1 at stage 1,
    // wave 1, with ten stages passed.
    for (const Case& c : std::vector<Case>{{1, 0, 1, 1, 0}, {5, 0, 1, 5, 0}, {6, 0, 2, 1, 1}, {49, 0, 10, 4, 9},
             {50, 0, 10, 5, 9}, {51, 1, 1, 1, 10}, {100, 1, 10, 5, 19}, {101, 2, 1, 1, 20}}) {
        SCOPED_TRACE(c.progress);
        const DuelProgressData progress{.Progress = c.progress};
        EXPECT_EQ(progress.Difficulty(), c.difficulty);
        EXPECT_EQ(progress.Stage(), c.stage);
        EXPECT_EQ(progress.Wave(), c.wave);
        EXPECT_EQ(progress.TotalPassedStages(), c.passedStages);
        EXPECT_EQ(progress.TotalLevelsPerDifficult(), 50);
    }
}

} // namespace
} // namespace Duels
