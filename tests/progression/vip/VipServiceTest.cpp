/*
 * Checks how VIP points become levels, how gifts are claimed and which levels have benefits. SetUp
 * fixes three levels at 100, 300 and 600 points before any points are given, and gathers the
 * level-up signals in levelUps.
 */
#include "progression/vip/VipService.h"

#include "items/ItemsTest.h"
#include "progression/vip/VIPSignals.h"

namespace VIP {
namespace {

using testing::ElementsAre;

class VipServiceTest : public ItemsTest {
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        auto& settings = Service().Configuration;
        settings.amountOfVIPLevels = 3;
        settings.amountOfPointsToUpVIPLevel = {100, 300, 600};
        SignalBus::Get<PlayerVIPLevelUpSignal>().Subscribe(&listener, [this](int level) { levelUps.push_back(level); });
    }

    static VipService& Service() { return Get<VipService>(); }

    std::vector<int> levelUps;
};

TEST_F(VipServiceTest, PointsInAllRaiseTheLevelOneStepAtATimeUpToTheTop)
{
    Item(ItemType::VIPPoints, 50).Use();
    EXPECT_EQ(Service().Data().VIP(), 0);
    // The thresholds are compared with all points so far: 50 + 300 = 350 passes both 100 and 300.
    // That jump of two levels still sends a signal for each.
    Item(ItemType::VIPPoints, 300).Use();
    EXPECT_EQ(Service().Data().VIP(), 2);
    Item(ItemType::VIPPoints, 250).Use();
    Item(ItemType::VIPPoints, 1e6).Use();
    EXPECT_EQ(Service().Data().VIP(), 3);
    EXPECT_THAT(levelUps, ElementsAre(1, 2, 3));
}

TEST_F(VipServiceTest, AGiftIsClaimedOnceAndOnlyOnceItsLevelIsReached)
{
    Item(ItemType::VIPPoints, 350).Use();
    // The list starts with the gift for level 1, hence the index of level - 1.
    const auto gift = [](int level) { return Service().Configuration.VIPRewards.at(std::size_t(level - 1)); };
    ASSERT_FALSE(gift(1).empty());
    // Forgets the points item used above, so that used holds only what the claims give.
    used.clear();

    EXPECT_FALSE(Service().ClaimGift(3));
    EXPECT_TRUE(Service().ClaimGift(1));
    EXPECT_FALSE(Service().ClaimGift(1));
    EXPECT_EQ(used, gift(1));
    EXPECT_THAT(Service().Data().ClaimedVIPRewards, ElementsAre(1));
}

TEST_F(VipServiceTest, OnlyConfiguredLevelsHaveBenefits)
{
    const auto& settings = Service().Configuration;
    EXPECT_FALSE(settings.VIPBenefits(3).empty());
    // Levels below and above the configured range give an empty list and no failure.
    EXPECT_TRUE(settings.VIPBenefits(0).empty());
    EXPECT_TRUE(settings.VIPBenefits(4).empty());
}

} // namespace
} // namespace VIP
