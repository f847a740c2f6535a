/*
 * Queues toasts, reward notes, general notes and chest panels, then checks their text, colour,
 * place and lifetime on the screen. Requests go in through the service or its signals, and the
 * results are read from the visible nodes or from the number of children in the shared
 * notification container. Notes that belong to something in the scene are given a source node,
 * which the fixture places at a fixed spot.
 */
#include "ui/notifications/NotificationService.h"
#include "engine/widgets/Text.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"
#include "ui/View.h"
#include "ui/notifications/NotificationSignals.h"

namespace {

struct NotificationServiceTest : GameTest {
    void SetUp() override
    {
        EnterHome();
        source = game.GetRuntime().Root().Add(Make().Size(100).At(Anchor::TopLeft, {300, 900}));
    }

    std::size_t Notes() { return game.GetRuntime().Root().Find("notificationContainer")->ChildCount(); }

    Ref<Node> source;
};

TEST_F(NotificationServiceTest, ToastsTakeOneFrameEachAndTheLastPlaysOut)
{
    for (const char* message : {"First", "Second", "Third"})
        Get<NotificationService>().NotifyMessage({message, ToastColor::Warning});
    // Queueing shows nothing by itself. Each step then brings one toast, which replaces the one
    // before, and the last is left to run its time: still there after 1.5 seconds and gone after
    // another second.
    EXPECT_EQ(Notes(), 0u);
    game.Step();
    Play("expect \"First\"\nabsent \"Second\"");
    game.Step();
    Play("expect \"Second\"\nabsent \"First\"\nwait 1.5\nexpect \"Third\"\nabsent \"Second\"\nwait 1");
    EXPECT_EQ(Notes(), 0u);
}

TEST_F(NotificationServiceTest, AToastIsDrawnInTheColourItWasQueuedWith)
{
    for (const Color color : {ToastColor::Failure, ToastColor::Warning, ToastColor::Locked}) {
        Get<NotificationService>().NotifyMessage({"Coloured", color});
        game.Step();
        // Taking the first match is enough, because a new toast removes its predecessor.
        const Node& toast = *Playtest::FindVisible("MessageNotification").at(0).node;
        EXPECT_EQ(dynamic_cast<const Text&>(*toast.Find("text")).GetColor(), color);
    }
}

TEST_F(NotificationServiceTest, ARewardNoteShowsItsSignedAmountAtItsSource)
{
    // Large gains are shortened, so 2540 becomes "x2.5A", while the loss of 1500 is written out. A
    // half is cut to "x0" and still counts as a gain; zero is treated like a loss and gets the
    // minus sign and the failure colour.
    const std::tuple<double, const char*, Color> cases[] = {{25, "x25", White}, {2540, "x2.5A", White},
        {0.5, "x0", White}, {0, "-0", ToastColor::Failure}, {-1500, "-1500", ToastColor::Failure}};
    for (const auto& [amount, text, color] : cases) {
        SignalBus::Get<NotifyRewardSignal>().Invoke({source, GameSprite::Gold, amount, 0.7f});
        const Node& note = *Playtest::FindVisible("RewardNotification").at(0).node;
        const auto& shown = dynamic_cast<Text&>(*note.Find("amountText"));
        EXPECT_EQ(shown.GetText(), text);
        EXPECT_EQ(shown.GetColor(), color) << text;
        // The note starts on its source and has risen by more than 50 a second later, y being
        // smaller further up.
        EXPECT_LT((note.ScreenPosition() - source->ScreenPosition()).Length(), 0.1f);
        game.Pass(1);
        EXPECT_LT(note.ScreenPosition().y, source->ScreenPosition().y - 50);
        game.Pass(2);
        // Stops the case if a note is left, since the next round takes the first note it finds and
        // would read the old one.
        ASSERT_EQ(Notes(), 0u);
    }
}

TEST_F(NotificationServiceTest, ADelayedNoteWaitsAndIsDroppedWithItsSource)
{
    Get<NotificationService>().NotifyReward(source, GameSprite::Gold, 7, 1.5f);
    Get<NotificationService>().NotifyReward(source, GameSprite::Gold, 8, 2);
    // Looks just before and just after the delay of 1.5 seconds.
    Play("wait 1.4\nabsent \"x7\"\nwait 0.2\nexpect \"x7\"");
    source->Destroy();
    // Time is now 2.2 seconds, past the second note's delay of 2, so it is missing because its
    // source was destroyed and not because it is early.
    Play("wait 0.6\nabsent \"x8\"");
}

TEST_F(NotificationServiceTest, AGeneralNoteWithoutAPictureShowsOnlyItsText)
{
    Get<NotificationService>().NotifyGeneral(*source, {}, "Miss", White);
    Play("wait 0.15\nexpect \"Miss\"\nabsent GeneralNotification/icon\nwait 0.3");
    EXPECT_EQ(Notes(), 0u);
}

TEST_F(NotificationServiceTest, TheChestPanelIsChosenByTheNumberOfRewards)
{
    // The numbers sit on the edges: 8 still fits the first panel and 9 needs the next. None at all
    // takes the smallest panel, and 25 falls back to the largest although it is named for 20.
    const std::pair<std::size_t, std::string> cases[] = {{0, "1To8"}, {8, "1To8"}, {9, "9To12"}, {16, "13To16"},
        {25, "17To20"}};
    for (const auto& [rows, panel] : cases) {
        const std::vector rewards(rows, Items::ItemState::CreateItem(Items::ItemType::Gold, 5));
        SignalBus::Get<ShowRewardsTooltipSignal>().Invoke({"Loot", GameSprite::GemChest, rewards});
        Play(fmt::format("wait 0.4\nexpect chestInfoPop{0}/\"Loot\"\nback\ngone chestInfoPop{0} 1", panel));
    }

    // A request that cannot be shown is reported as one failure and opens no panel.
    SignalBus::Get<ShowLevelChestTooltipSignal>().Invoke({"Loot", {}, 3});
    EXPECT_THAT(game.TakeFailures(), testing::SizeIs(1));
    Play("wait 0.4\nabsent \"Loot\"");
}

} // namespace
