/*
 * Checks timers and stoppers against a world clock, together with the texts that display them. The
 * fixture waits until the clock's service is loaded before it makes a timer, then passes time and
 * compares the time left, the text and the number of finishes. Timers can loop, stop, continue and
 * restart.
 */
#include "framework/time/KGTimer.h"

#include "engine/widgets/Text.h"
#include "framework/StartupTest.h"
#include "framework/time/KGStopper.h"

namespace {

struct KGTimerTest : StartupTest {
    void SetUp() override
    {
        StepUntilLoaded();
        timer = std::make_unique<KGTimer>("test");
    }

    // Added while the fixture is constructed, so the service is there before SetUp runs the start.
    WorldTimeService& clock = AddClock();
    Text& text = root.Add(Make<Text>("", TextStyle()));
    KGTimerComponent& timerView = text.AddComponent<KGTimerComponent>(&text);
    std::unique_ptr<KGTimer> timer;
    int finishes = 0;
    const KGTimer::Action count = [this] { ++finishes; };
};

TEST_F(KGTimerTest, ATimerCountsDownInItsViewAndFinishesOnce)
{
    // A small number is a length in seconds.
    timer->Start(10, false, count, {timerView});
    Step();
    EXPECT_EQ(text.GetText(), "00:09");
    EXPECT_EQ(text.Style().color, White);
    Pass(7.5);
    EXPECT_EQ(text.GetText(), "00:02");
    EXPECT_EQ(text.Style().color, (Color{0, 1, 0, 1}));
    // Progress is the share still left: about 2.5 of 10 seconds.
    EXPECT_NEAR(timer->GetProgress(), 0.25, 0.01);
    EXPECT_EQ(finishes, 0);
    Pass(20);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(text.IsActive());
}

TEST_F(KGTimerTest, ALoopKeepsItsLengthAndItsActionMayDestroyIt)
{
    const auto action = [this] {
        // The next round has begun before the action is called, so the full 2 seconds are left.
        EXPECT_EQ(timer->GetLeftMilliseconds(), 2000);
        // The third call destroys the timer from within its own action, so the timer must not
        // touch itself after calling it. In 10 seconds a living loop would have finished more
        // often.
        if (++finishes == 3)
            timer.reset();
    };
    timer->Start(2, true, action, {timerView});
    Pass(10);
    EXPECT_EQ(finishes, 3);
}

// As a real clock may, it has moved on whenever it is read.
struct CreepingClock : Platform::Clock {
    // Two readings are never equal: each is 1 ms later. A round worked out from several readings
    // would drift from its length.
    std::int64_t MonotonicMicroseconds() const override { return now += 1000; }
    std::int64_t UnixMilliseconds() const override { return 0; }
    int UtcOffsetSeconds() const override { return 0; }
    void SleepUntil(std::int64_t time) override { now = std::max(now, time); }

    mutable std::int64_t now = 0;
};

TEST(KGTimerOnAMovingClock, LosesNothingOfItsLengthFromRoundToRound)
{
    Platform::HeadlessPlatform p;
    p.http.handler = [](const auto&) { return Platform::HttpReply::Ok(R"({"currentTime": "2024-05-01T10:00:00"})"); };
    CreepingClock clock;
    Runtime runtime({p.audio, clock, p.console, p.device, p.display, p.files, p.fonts, p.http, p.images, p.keyboard,
        p.notifications, p.preferences, p.push, p.signIn});
    auto& worldTime = KGServiceBase::AddTo<WorldTimeService>(runtime.Root().Add(Make()));
    KGServiceLocator services;
    // No installer runs in this test, so the service is registered by hand. The locator is set up
    // before the service is initialized, and the step lets the answer with the time arrive.
    services.Register(worldTime.Entry());
    ServiceLocator::Initialize(&services);
    worldTime.Initialize();
    runtime.Step();
    ASSERT_TRUE(worldTime.IsReady());

    KGTimer timer("test");
    timer.Start(10, true, {});
    timer.Restart();
    timer.Restart();
    EXPECT_EQ(timer.GetLeftSeconds(), 10);
}

TEST_F(KGTimerTest, AStoppedTimerCountsOnButFinishesOnlyWhenContinued)
{
    // A number this large is the end as a server time in milliseconds, here 3 seconds ahead.
    timer->Start(clock.GetServerTimestamp() + 3000, false, count, {timerView});
    // The view keeps counting while stopped, but even 1.5 seconds past the end nothing finishes
    // until Continue is called.
    timer->Stop(false);
    Pass(1.5);
    EXPECT_EQ(text.GetText(), "00:01");
    Pass(3);
    EXPECT_EQ(finishes, 0);
    timer->Continue();
    Step();
    EXPECT_EQ(finishes, 1);

    // The length of 3 seconds was worked out from the end time at the start and is used again. The
    // text is shown once more.
    timer->Restart();
    EXPECT_EQ(timer->GetLeftSeconds(), 3);
    EXPECT_TRUE(text.IsActive());
}

// Any rest of a second adds one, also past the end: 500 ms late still reads 1, and a whole second late reads -1.
TEST_F(KGTimerTest, LeftSecondsRoundAnyRestUp)
{
    for (const auto [leftMilliseconds, seconds] :
        {std::pair(1001, 2), {1000, 1}, {1, 1}, {0, 0}, {-500, 1}, {-1000, -1}, {-1500, 0}, {-2000, -2}}) {
        timer->Start(clock.GetServerTimestamp() + leftMilliseconds, false, {});
        EXPECT_EQ(timer->GetLeftSeconds(), seconds) << leftMilliseconds;
    }
}

TEST_F(KGTimerTest, TheViewsUseTheTwoLargestUnits)
{
    // The views show one second less than they are given: 3600 gives 59:59 and only 3601 reaches
    // 1H 0M. The same holds at the limits of a day and a week.
    for (const auto& [secondsLeft, shown] : {std::pair(3600, "59:59"), {3601, "1H 0M"}, {86'400, "23H 59M"},
             {86'401, "1D 0H"}, {604'800, "6D 23H"}, {604'801, "1W 0D"}}) {
        timerView.SetTimer(secondsLeft);
        EXPECT_EQ(text.GetText(), shown);
    }

    KGStopper stopper;
    // 4,000,000 seconds are 46 whole days, which is 6 weeks and 4 days.
    stopper.Start(clock.GetServerTimestamp() - 4'000'000'000, text.AddComponent<KGStopperComponent>(&text));
    Step();
    EXPECT_EQ(text.GetText(), "6W 4D");
}

} // namespace
