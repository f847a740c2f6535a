/*
 * Checks how experience turns into levels: what a level needs, which gifts come with it and what
 * experience is left over. Each test sets the rules it relies on in the shared configuration, then
 * works out its amounts from GetExpToLevelUp or from fixed numbers. Level-up signals are gathered
 * in levelUps, so the number of signals can be told apart from the number of levels gained.
 */
#include "progression/levels/LevelsService.h"

#include "items/ItemsTest.h"

namespace Levels {
namespace {

class LevelsServiceTest : public ItemsTest {
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        SignalBus::Get<PlayerLevelUpSignal>().Subscribe(&listener,
            [this](const PlayerLevelUpSignalPayload& payload) { levelUps.push_back(payload); });
    }

    static LevelsService& Service() { return Get<LevelsService>(); }

    // Grants are granted at once by the pop-up, and the test looks at what is left.
    void Grant(ItemType type, double amount)
    {
        Item(type, amount).Use();
        game.Pass(0.1);
    }

    std::vector<PlayerLevelUpSignalPayload> levelUps;
};

// The need is baseExp times the level to the power of the factor, rounded down: 100 * 2^1.5 =
// 282.8 gives 282. With a factor of 0.8 level 2 would need only 174, so the straight line of 100 *
// 2 = 200 wins.
TEST_F(LevelsServiceTest, TheCurveRisesByItsFactorAndNeverFallsBelowAStraightLine)
{
    const struct {
        int baseExp;
        const char* factor;
        std::vector<std::pair<int, std::int64_t>> needs;
    } curves[] = {
        {100, "1.5", {{1, 100}, {2, 282}, {3, 519}, {10, 3162}}},
        {250, "1.2", {{1, 250}, {2, 574}, {3, 934}}},
        {100, "0.8", {{1, 100}, {2, 200}, {3, 300}}},
    };
    for (const auto& [baseExp, factor, needs] : curves) {
        Service().Configuration.baseExp = baseExp;
        Service().Configuration.expGrowthFactor = Decimal(factor);
        for (const auto& [level, need] : needs)
            EXPECT_EQ(Service().GetExpToLevelUp(level), need) << factor << " at level " << level;
    }
}

TEST_F(LevelsServiceTest, OneGrantOfManyLevelsIsOneBatchWithEachLevelsGifts)
{
    auto& settings = Service().Configuration;
    settings.levelUpRewards = {Item(ItemType::Gems, 10)};
    settings.bonusLevelUpRewards = {{"3", {Item(ItemType::Gems, 7)}}, {"9", {Item(ItemType::Gems, 1000)}}};
    const double gems = Held(ItemType::Gems);
    const std::int64_t toLevelFour =
        Service().GetExpToLevelUp(1) + Service().GetExpToLevelUp(2) + Service().GetExpToLevelUp(3);

    Grant(ItemType::Exp, double(toLevelFour + 5));

    EXPECT_EQ(Service().Data().Level(), 4);
    EXPECT_EQ(Service().Data().Exp(), 5);
    ASSERT_EQ(levelUps.size(), 1u);
    // Levels 2, 3 and 4 are gained in one go, so the gift of 10 gems comes three times and the
    // bonus for level 3 once. The bonus for level 9 stays out.
    EXPECT_EQ(levelUps[0], (PlayerLevelUpSignalPayload{4, 1, 3}));
    EXPECT_EQ(Held(ItemType::Gems), gems + 3 * 10 + 7);

    // The 5 left over plus this grant come to one short of the need.
    Grant(ItemType::Exp, double(Service().GetExpToLevelUp(4) - 6));
    EXPECT_EQ(Service().Data().Level(), 4);
    EXPECT_EQ(levelUps.size(), 1u);
}

// A level's gift of experience counts on top of what the level left over.
TEST_F(LevelsServiceTest, ExperienceGivenForALevelIsKept)
{
    Service().Configuration.levelUpRewards = {Item(ItemType::Exp, 50)};
    Grant(ItemType::Exp, double(Service().GetExpToLevelUp(1) + 30));

    EXPECT_EQ(Service().Data().Level(), 2);
    EXPECT_EQ(Service().Data().Exp(), 80);
}

} // namespace
} // namespace Levels
