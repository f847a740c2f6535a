/*
 * Checks the popup that shows received rewards. Rewards are granted as soon as their page opens;
 * the squares, the countdown and the close button only follow. Up to 16 rewards make a page, and
 * the next page comes when the current one closes. Most tests therefore compare the gold or gems
 * held with what is visible at that moment.
 */
#include "items/ItemsTest.h"
#include "items/view/RewardsReceivedPopUpView.h"
#include "items/view/SquareItemRewardWidget.h"
#include "playtest/Sight.h"
#include "ui/home/HomeSignals.h"
#include "ui/notifications/NotificationSignals.h"
#include "ui/popups/PopUpService.h"
#include "ui/popups/view/EndEventPopUp.h"

namespace {

using namespace Items;
using testing::ElementsAre;

class RewardsReceivedPopUpTest : public ItemsTest {
protected:
    static void Open(std::vector<ItemState> rewards, RewardsContextType context = RewardsContextType::DuelVictory)
    {
        Get<PopUpService>().Open<RewardsReceivedPopUpView>(
            RewardsReceivedPopUpViewArgs{"VICTORY", std::move(rewards), context});
    }

    // The braces hold a count and a value, so this makes that many equal coins, not a list of two
    // elements.
    static std::vector<ItemState> Coins(int count) { return {std::size_t(count), Item(ItemType::Gold, 1)}; }
    static std::size_t Squares() { return Playtest::FindVisible("SquareItemRewardWidget").size(); }
};

TEST_F(RewardsReceivedPopUpTest, GrantsAtOnceThenRevealsAndClosesByItself)
{
    std::vector<ItemState> flown;
    SignalBus::Get<TriggerHomeRewardsSignal>().Subscribe(&listener,
        [&flown](const std::vector<ItemState>& items) { flown = items; });

    Open({Item(ItemType::Gold, 0.5), Item(ItemType::Gold, 2400), Item(ItemType::Gems, -5), Item(ItemType::Gems, 3)});
    // No frame has run yet, so the grant does not wait for the animation. Half a coin and the
    // negative gems are left out.
    EXPECT_THAT(used, ElementsAre(Item(ItemType::Gold, 2400), Item(ItemType::Gems, 3)));
    EXPECT_EQ(flown, used);

    // After 1.45 seconds only the first square is there and the popup cannot be closed by hand
    // yet.
    Play(R"(wait 1.45
        expect contentTitle/"VICTORY"
        expect SquareItemRewardWidget/"2.4A"
        absent SquareItemRewardWidget#2
        absent RewardsReceivedPopUpView/closeButton
        until "Will close automatically in 5 seconds" 1
        expect SquareItemRewardWidget/"3"
        wait 4.5
        expect "Will close automatically in 1 seconds"
        gone RewardsReceivedPopUpView 1)");
}

TEST_F(RewardsReceivedPopUpTest, LongListsComeInPagesThatATapHurriesAndCloses)
{
    Open(Coins(40), RewardsContextType::Chest);
    // Each pair is the squares on a page and the gold held while it is open: 100 and 16, then 16
    // more, then the last 8.
    for (const auto& [squares, gold] : {std::pair(16U, 116), {16U, 132}, {8U, 140}}) {
        EXPECT_EQ(Held(ItemType::Gold), gold);
        // The tap brings the countdown forward. A chest counts down from 15 seconds, the duel
        // above from 5.
        Play(R"(tap speedUpButton
            until "automatically in 15 seconds" 1.6
            wait 0.3)");
        EXPECT_EQ(Squares(), squares);
        Play("tap RewardsReceivedPopUpView/closeButton");
    }
    EXPECT_FALSE(Get<PopUpService>().IsActivePopUp());
}

TEST_F(RewardsReceivedPopUpTest, AFailingRewardCostsNeitherTheOthersNorTheWayOut)
{
    Open({Item(ItemType::EggCard, 1, 9999), Item(ItemType::Gems, 3)});
    game.Pass(3);
    EXPECT_THAT(game.TakeFailures(), testing::Contains(testing::HasSubstr("9999")));
    // The card that fails comes first, yet the gems after it are still added to the 50 at the
    // start.
    EXPECT_EQ(Held(ItemType::Gems), 53);
    EXPECT_EQ(Squares(), 1U);
    Play("back\nabsent RewardsReceivedPopUpView");
}

TEST_F(RewardsReceivedPopUpTest, AnInterruptedPageReturnsWithoutGrantingOrQueueingAgain)
{
    // Seventeen coins make one full page and a second with a single coin.
    Open(Coins(17));
    Get<PopUpService>().OpenCritical<EndEventPopUp>(Interrupted::Reopens);
    Play("tap EndEventPopUp/closeButton\nuntil autoCloseText");
    EXPECT_EQ(Squares(), 16U);
    // Still 116: the page was granted when it first opened and must not be granted again on its
    // return.
    EXPECT_EQ(Held(ItemType::Gold), 116);

    ASSERT_TRUE(game.StepUntil([] { return !Get<PopUpService>().IsActivePopUp(); }, 30));
    // A second page queued twice would end at 118.
    EXPECT_EQ(Held(ItemType::Gold), 117);
}

TEST_F(RewardsReceivedPopUpTest, QueuedRewardsSurviveTheClearingOfTheQueue)
{
    Get<PopUpService>().Open<EndEventPopUp>();
    Open(Coins(1));
    // The rewards still wait behind the other popup here, with nothing granted yet. Dropping them
    // from the queue would cost the player the coin.
    Get<PopUpService>().Clear();
    Play("until autoCloseText");
    EXPECT_EQ(Held(ItemType::Gold), 101);
}

TEST_F(RewardsReceivedPopUpTest, EveryContextHasABannerEvenWithNothingToShow)
{
    for (const RewardsContextType context : ValuesOf<RewardsContextType>()) {
        Open({}, context);
        Play("until autoCloseText\nexpect contentTitle\ntap RewardsReceivedPopUpView/closeButton");
    }
}

TEST_F(RewardsReceivedPopUpTest, ASquareFloatsItsRewardDoubledWithoutChangingIt)
{
    std::vector<double> floated;
    SignalBus::Get<NotifyRewardSignal>().Subscribe(&listener,
        [&floated](const NotifyRewardPayload& note) { floated.push_back(note.Amount); });

    auto& square =
        game.GetRuntime().Root().Add(Make<SquareItemRewardWidget>()).Initialize(Item(ItemType::Gems, 30), true);
    square.PlayClaimAnimation(true);
    square.PlayClaimAnimation(false);
    // The second value shows that doubling did not alter the 30 gems kept by the square.
    EXPECT_THAT(floated, ElementsAre(60, 30));
    Play("expect bonusLabel");
}

} // namespace
