/*
 * Runs the treasure hunt from its stage settings up to taps on the board's chests. The fixture
 * gives the service two small stages; the tests then tap through the pop-up or invoke the clicked
 * signal directly, and read the outcome back from the service's data. That data holds the current
 * stage's index and two parallel lists, pairing an opened slot with the chest found in it. Opening
 * the last chest moves the stage on, empties both lists and starts a cooldown.
 */
#include "events/treasurehunt/TreasureHuntService.h"
#include "events/treasurehunt/TreasureHuntSignals.h"
#include "events/treasurehunt/view/TreasureHuntBoardView.h"
#include "events/treasurehunt/view/TreasureHuntItemView.h"
#include "framework/time/WorldTimeService.h"
#include "items/ItemsTest.h"

namespace {

using TreasureHunt::TreasureHuntChestData;
using TreasureHunt::TreasureHuntConfiguration;
using TreasureHunt::TreasureHuntService;
using TreasureHunt::TreasureHuntStageData;

// Makes one chest of 10 gems per price, so the number of prices sets the board size and a price's
// position is the chest's reward index.
TreasureHuntStageData StageOf(int number, std::vector<int> prices, int cooldownMinutes)
{
    TreasureHuntStageData stage{.Number = number, .CooldownInMinutes = cooldownMinutes};
    for (const int price : prices)
        stage.Chests.push_back({Items::ItemState::CreateItem(Items::ItemType::Gems, 10), price});
    return stage;
}

TEST(TreasureHuntConfigurationTest, BoardsAreSquare)
{
    // Sides of 2, 3 and 5 are accepted. 6 is no square, while 1 and 36 are squares whose sides, 1
    // and 6, are refused.
    for (const auto& [chests, valid] :
        {std::pair{4, true}, {9, true}, {25, true}, {1, false}, {6, false}, {36, false}}) {
        TreasureHuntConfiguration settings;
        settings.Stages = {StageOf(1, std::vector<int>(std::size_t(chests), 1), 1)};
        if (valid)
            EXPECT_NO_THROW(settings.Parse()) << chests;
        else
            EXPECT_THROW(settings.Parse(), std::invalid_argument) << chests;
    }
    EXPECT_THROW(TreasureHuntConfiguration().Parse(), std::invalid_argument);
}

// Two stages of 2 x 2, the first with a cooldown of an hour.
class TreasureHuntTest : public ItemsTest {
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        Service().Configuration.Stages = {StageOf(1, {1, 1, 1, 1}, 60), StageOf(2, {3, 5, 8, 8}, 30)};
        SignalBus::Get<TreasureHunt::TreasureHuntStageCompletedSignal>().Subscribe(&listener, [this] { ++completed; });
    }

    static TreasureHuntService& Service() { return Get<TreasureHuntService>(); }
    static auto& Data() { return Service().Data(); }
    static std::int64_t Now() { return Get<WorldTimeService>().GetServerTimestamp(); }

    int completed = 0;
};

TEST_F(TreasureHuntTest, ADoubleTapOnTheLastChestPaysOnceAndSparesTheNextStage)
{
    Play("use TreasureKey 10");
    Service().OpenTreasureHunt();
    Play(R"(until TreasureHuntPopUpView
        tap TreasureHuntItemView#1
        tap TreasureHuntItemView#1
        tap TreasureHuntItemView#2
        tap TreasureHuntItemView#3
        tap TreasureHuntItemView#4
        tap TreasureHuntItemView#4
        until "Stage completed!")");

    // Four chests at 1 key each leave 10 - 4 = 6; charging for a repeated tap would leave fewer.
    EXPECT_EQ(Data().TreasureKeys(), 6);
    EXPECT_EQ(Held(ItemType::Gems), 50 + 40);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Data().CurrentStage, 1);
    EXPECT_TRUE(Data().CollectedTreasures.empty());
    EXPECT_TRUE(Data().TreasuresRewardsIndex.empty());
    // The cooldown is that of the stage just finished: 60 minutes are 3,600,000 ms, give or take 5
    // seconds.
    EXPECT_NEAR(double(Data().NextStageOpenTimestamp - Now()), 60.0 * 60'000, 5'000);
    // Six keys would cover the next stage's chest of 3, so it is the cooldown that makes this
    // false.
    EXPECT_FALSE(Service().IsAvailableChestToCollect());
}

TEST_F(TreasureHuntTest, AChestIsPaidRecordedAndGrantedOnce)
{
    Data().CurrentStage = 1;
    Play("use TreasureKey 5");
    EXPECT_TRUE(Service().IsAvailableChestToCollect());

    Service().OpenTreasureHunt();
    Play("until TreasureHuntPopUpView");
    const ItemState reward = Item(ItemType::Gems, 10);
    auto& clicked = SignalBus::Get<TreasureHunt::TreasureHuntClickedSignal>();
    // RewardIndex 2 is the chest of 8 keys, which the 5 keys held don't cover.
    clicked.Invoke({.RewardIndex = 2, .TreasureIndex = 0, .KeysRequire = 8, .Reward = reward});
    Play("until \"Not enough keys\"");
    EXPECT_TRUE(Data().CollectedTreasures.empty());

    // RewardIndex is the chest's position in the stage, TreasureIndex the slot on the board. No
    // frame is played before the repeat, so the first click must have taken effect by the time
    // Invoke returns.
    clicked.Invoke({.RewardIndex = 1, .TreasureIndex = 3, .KeysRequire = 5, .Reward = reward});
    clicked.Invoke({.RewardIndex = 1, .TreasureIndex = 3, .KeysRequire = 5, .Reward = reward});
    EXPECT_EQ(Data().TreasureKeys(), 0);
    EXPECT_EQ(Held(ItemType::Gems), 60);
    EXPECT_THAT(Data().CollectedTreasures, testing::ElementsAre(3));
    EXPECT_THAT(Data().TreasuresRewardsIndex, testing::ElementsAre(1));
    // Only the chests of 3 and 8 keys are left, and none of them is affordable.
    EXPECT_FALSE(Service().IsAvailableChestToCollect());
}

TEST_F(TreasureHuntTest, ReopeningKeepsTheOpenedChestsInTheirSlots)
{
    // Slot 2 was opened and held chest 3. The numbers differ, so a view that confused slot with
    // chest would mark the wrong slot.
    Data().CollectedTreasures = {2};
    Data().TreasuresRewardsIndex = {3};
    Play("use TreasureKey 1");
    for (int showing = 0; showing < 3; ++showing) {
        Service().OpenTreasureHunt();
        Play("until TreasureHuntPopUpView\nexpect collectedTreasure#1\nabsent collectedTreasure#2");
        // The first board is the one of 2 x 2.
        const auto& board =
            dynamic_cast<TreasureHunt::TreasureHuntBoardView&>(*game.GetRuntime().Root().Find("TreasureHuntBoardView"));
        EXPECT_TRUE(board.Slot(2).Find("collectedTreasure")->IsActive());
        Play("tap closeButton\ngone TreasureHuntPopUpView");
    }
}

TEST_F(TreasureHuntTest, PastTheLastStageTheLastOneComesRound)
{
    // With two stages the valid indexes are 0 and 1, so 7 must still lead to an existing stage.
    Data().CurrentStage = 7;
    EXPECT_EQ(Service().CurrentStage().Number, 2);
    Service().OpenTreasureHunt();
    Play("until TreasureHuntPopUpView\nexpect \"Stage 2\"");
}

} // namespace
