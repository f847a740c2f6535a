#include "progression/factory/FactoryService.h"

#include "items/ItemsTest.h"
#include "progression/factory/FactorySignals.h"

namespace Factory {
namespace {

using testing::ElementsAre;

constexpr std::int64_t Now = 1'750'000'000'000;
constexpr std::int64_t Hour = 3'600'000;

// A player with 100 gold and 50 gems, and two tiles: a press that costs 80 gold and makes 30 gold an hour, and a mine
// that costs 60 gems and makes 5 gems a day.
class FactoryServiceTest : public ItemsTest {
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        Service().Configuration.factoryItems = {
            ReadJson<FactoryTileData>(R"({"Id": 0, "Name": "Press", "SpriteId": "GoldPress", "TimeToCollect": 3600,
                "Price": {"type": "Gold", "amount": -80}, "Reward": {"type": "Gold", "amount": 30}})"),
            ReadJson<FactoryTileData>(R"({"Id": 1, "Name": "Mine", "SpriteId": "GemMine", "TimeToCollect": 86400,
                "Price": {"type": "Gems", "amount": -60}, "Reward": {"type": "Gems", "amount": 5}})"),
        };
        SignalBus::Get<FactoryItemUnlockedSignal>().Subscribe(&listener,
            [this](const FactoryItemUnlockedSignalPayload& payload) { unlocked.push_back(payload.Id); });
    }

    static FactoryService& Service() { return Get<FactoryService>(); }
    static const FactoryTileData& Press() { return Service().Configuration.factoryItems.at(0); }
    static const FactoryTileData& Mine() { return Service().Configuration.factoryItems.at(1); }

    std::vector<int> unlocked;
};

TEST_F(FactoryServiceTest, ABuyPaysOnceAndStartsTheFirstYield)
{
    EXPECT_EQ(Service().GetStatus(Press()), FactoryTileStatus::Available);
    EXPECT_EQ(Service().GetStatus(Mine()), FactoryTileStatus::Inactive);
    EXPECT_FALSE(Service().Buy(Mine(), Now));
    EXPECT_EQ(Held(ItemType::Gems), 50);

    ASSERT_TRUE(Service().Buy(Press(), Now));
    EXPECT_EQ(Held(ItemType::Gold), 20);
    EXPECT_EQ(Service().GetStatus(Press()), FactoryTileStatus::Active);
    ASSERT_THAT(Service().Data().FactoryData, testing::SizeIs(1));
    const FactoryTilePlayerData& bought = Service().Data().FactoryData[0];
    EXPECT_EQ(bought.Id, 0);
    EXPECT_EQ(bought.CollectTimestamp, Now + Hour);
    EXPECT_TRUE(bought.RedMarkOnCompletion);

    // Bought once: with the gold for another, nothing is bought again.
    Item(ItemType::Gold, 500).Use();
    EXPECT_FALSE(Service().Buy(Press(), Now));
    EXPECT_EQ(Held(ItemType::Gold), 520);
    EXPECT_THAT(Service().Data().FactoryData, testing::SizeIs(1));
    EXPECT_THAT(unlocked, ElementsAre(0));
}

// The next yield starts when the player claims, however long the last one stood ready.
TEST_F(FactoryServiceTest, AClaimStartsTheNextYieldFromNow)
{
    Item(ItemType::Gems, 100).Use();
    ASSERT_TRUE(Service().Buy(Press(), Now));
    ASSERT_TRUE(Service().Buy(Mine(), Now));
    const double gold = Held(ItemType::Gold);
    const double gems = Held(ItemType::Gems);

    EXPECT_FALSE(Service().Claim(Press(), Now + Hour - 1));
    EXPECT_EQ(Held(ItemType::Gold), gold);

    const std::int64_t late = Now + Hour + 40 * 60'000;
    ASSERT_TRUE(Service().Claim(Press(), late));
    EXPECT_EQ(Service().FindBought(0)->CollectTimestamp, late + Hour);
    EXPECT_EQ(Held(ItemType::Gold), gold + 30);
    EXPECT_FALSE(Service().Claim(Press(), late + Hour - 1)) << "Once a claim, not once an hour since the first.";

    // Claiming all takes what is ready, and only gold counts towards the total.
    Service().ClaimAll(late + 30 * Hour);
    EXPECT_EQ(Held(ItemType::Gold), gold + 60);
    EXPECT_EQ(Held(ItemType::Gems), gems + 5);
    EXPECT_EQ(Service().Data().TotalGoldCollected, 60);
    EXPECT_EQ(Service().FindBought(1)->CollectTimestamp, late + 30 * Hour + 24 * Hour);
}

// Opened twice, so that a second build is seen to start afresh.
TEST_F(FactoryServiceTest, TheScreenHasAHeadingForEachKindOfRewardWithItsTilesUnderIt)
{
    auto& tiles = Service().Configuration.factoryItems;
    tiles.push_back(Press());
    tiles.back().Id = 2;
    Play("include common/seen-features.inc\nopen FactoryScreen\nopen FactoryScreen\nuntil FactoryView");
    Play("expect GoldCategory/FactoryTile0\nexpect GoldCategory/FactoryTile2\nexpect GemsCategory/FactoryTile1");
    Play("absent FactoryTile0#2\nabsent GoldCategory#2");
    EXPECT_THAT(Reported("badge_clicked", "type"), ElementsAre("Factory", "Factory"));
}

// The switch on a bought tile says whether its ready yield lights the red dot.
TEST_F(FactoryServiceTest, TheSwitchTurnsTheRedDotOfAReadyTileOffAndOn)
{
    Play("include common/seen-features.inc\nset /DuelsNamespace/Progression/Progress 30\nopen FactoryScreen");
    Play("until FactoryView\ntap FactoryTile0/buyButton\nuntil FactoryTile0/completionToggle\nabsent RedDot");
    Play("skip 3600\nexpect claimAllButton/redDot\ntap FactoryTile0/completionToggle\nwait 0.1\nabsent "
         "claimAllButton/redDot");
    EXPECT_FALSE(Service().FindBought(0)->RedMarkOnCompletion);
    Play("tap FactoryTile0/completionToggle\nwait 0.1\nexpect claimAllButton/redDot");
    EXPECT_TRUE(Service().FindBought(0)->RedMarkOnCompletion);

    // The claim starts the next hour, and the dot goes until it is over.
    Play("tap FactoryTile0/claimButton\nwait 0.1\nabsent claimAllButton/redDot\nexpect \"Total Collected: 30\"");
}

} // namespace
} // namespace Factory
