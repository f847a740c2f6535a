/*
 * Checks that the loader and the fade cover the screen as long as needed and never stay behind.
 * ScreenLoader and ScreenTransition make their request when they are constructed and end it when
 * they are destroyed, so the inner braces in each case set how long the screen is held. How a
 * transition ends is taken from its hide member, which therefore has to be filled in before the
 * closing brace.
 */
#include "ui/loader/LoaderService.h"
#include "support/GameTest.h"
#include "ui/loader/ScreenCover.h"

namespace {

struct LoaderServiceTest : GameTest {
    void SetUp() override
    {
        game.Start();
        game.Pass(1);
    }
};

TEST_F(LoaderServiceTest, TheLoaderStaysUntilTheLastRequestIsClosedAndIgnoresSurplusCloses)
{
    // A close without an open must not be counted, or the first loader below would be cancelled
    // out by it.
    SignalBus::Get<DestroyScreenLoaderSignal>().Invoke("surplus");
    {
        const ScreenLoader outer("a");
        {
            const ScreenLoader inner("b");
        }
        // The inner loader has closed by now, and the outer request alone has to keep the loader
        // up.
        Play("expect LoaderView/loader");
    }
    Play("absent LoaderView/loader");
}

TEST_F(LoaderServiceTest, ASlowTransitionBringsTheLoaderAndTakesItAway)
{
    int callbacks = 0;
    {
        ScreenTransition transition(TransitionScreenType::Clan);
        transition.hide.Callback = [&] { ++callbacks; };
        EXPECT_FALSE(Get<LoaderService>().FadeIsClickable());
        ASSERT_TRUE(game.StepUntil([&] { return transition.Covered().IsDone(); }, 2));
        // Counted from the moment the screen is covered, the loader is absent at 1.9 seconds and
        // present at 2.1, so short transitions never show it.
        Play("wait 1.9\nabsent LoaderView/loader\nwait 0.2\nexpect LoaderView/loader");
    }
    // The loader goes as soon as the scope ends, but the fade is still visible 0.1 seconds later,
    // when it already reports itself clickable.
    Play("absent LoaderView/loader\nwait 0.1\nexpect fadeBackground");
    EXPECT_TRUE(Get<LoaderService>().FadeIsClickable());
    Play("wait 1\nabsent fadeBackground");
    EXPECT_EQ(callbacks, 1);
}

TEST_F(LoaderServiceTest, HidingAtOnceRunsTheCallbackOnce)
{
    int callbacks = 0;
    {
        ScreenTransition transition(TransitionScreenType::WorldBoss);
        transition.hide = {.Callback = [&] { ++callbacks; }, .Duration = 0};
        game.Pass(1);
    }
    // With a duration of 0 the background is gone before any time passes. The wait afterwards
    // would reveal a second call of the callback.
    Play("absent fadeBackground\nwait 1");
    EXPECT_EQ(callbacks, 1);
}

TEST_F(LoaderServiceTest, NoOrderOfRequestsLeavesTheScreenCovered)
{
    for (const double start : {0.0, 0.2, 0.4, 1.0, 2.0}) {
        for (const double length : {0.0, 0.3, 1.5, 4.0}) {
            // This request is sent by signal and has no scope to end it, so hiding the second
            // transition must uncover the screen for both. The starts and lengths place the second
            // request at different moments of the first, and each round ends uncovered before the
            // next begins.
            SignalBus::Get<ShowTransitionScreenSignal>().Invoke(TransitionScreenType::Level);
            game.Pass(start);
            {
                const ScreenTransition transition(TransitionScreenType::Arena);
                game.Pass(length);
            }
            SCOPED_TRACE(fmt::format("from {} for {}", start, length));
            Play("wait 4\nabsent fadeBackground\nabsent LoaderView/loader");
        }
    }
}

// The pirates' raid names its transition for analytics, and used to be done before the fade ahead of it had gone: its
// transition then came up with nobody left to hide it.
TEST_F(LoaderServiceTest, ATransitionDoneBeforeItsTurnNeverComesUpWhateverItsSource)
{
    SignalBus::Get<ShowTransitionScreenSignal>().Invoke(TransitionScreenType::Level);
    game.Pass(0.2);
    {
        // No time passes inside this scope: the transition is asked for and ended while the first
        // fade is 0.2 seconds in.
        ScreenTransition transition(TransitionScreenType::Pirate);
        transition.hide = {.source = "pirate", .Duration = 1};
    }
    Play("wait 6\nabsent fadeBackground\nabsent LoaderView/loader");
}

} // namespace
