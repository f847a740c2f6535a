/*
 * Checks a clock that takes its time from a server: the wait for a usable first answer, the tick
 * on each frame, durations to later dates, the counting of days and the reminders. A test sets the
 * server's reply, moves frames or seconds forward, then reads the clock and the signals heard.
 * After loading, a new reply counts once the clock has asked again.
 */
#include "framework/StartupTest.h"
#include "player/worlds/WorldsSignals.h"
#include "progression/statistics/StatisticsNamespace.h"
#include "ui/loader/LoaderSignals.h"

namespace {

struct WorldTimeServiceTest : StartupTest {
    WorldTimeService& clock = AddClock();
    Heard<TickSignal> ticks;
};

TEST_F(WorldTimeServiceTest, TheStartWaitsForAReadableTimeAskingOnceAFrameAtMost)
{
    // The thirteenth month has the right shape but is no date, so it must be refused like the
    // plain garbage before it.
    for (const Reply& reply : {Reply::Fail(), Reply::Ok("<html>"), Reply::Ok(R"({"currentTime": "noon"})"),
             Reply::Ok(R"({"currentTime": "2024-13-01T10:00:00"})"), Reply::Stall()}) {
        time = reply;
        Step(5);
    }
    EXPECT_LE(std::ssize(platform.http.requests), runtime.FrameCount());
    EXPECT_EQ(loaded.count + ticks.count, 0);
    EXPECT_EQ(clock.GetServerTime(), DateTime(2024, 1, 1, 1, 1, 1));

    SetServerTime("2024-05-01T23:59:59.1234567+02:00");
    // The limit of 30 makes a clock that is stuck fail the checks below instead of hanging the
    // run.
    while (!clock.IsReady() && runtime.Time() < 30)
        Step();
    // Neither the +02:00 offset nor the fraction counts: the written hour is kept, where a
    // conversion to UTC would give 21:59:59.
    EXPECT_EQ(clock.GetServerTime(), DateTime(2024, 5, 1, 23, 59, 59));
    EXPECT_EQ(loaded.count, 1);
}

TEST_F(WorldTimeServiceTest, EveryFrameTicksWithTheServersTimeWhateverTheDeviceSays)
{
    StepUntilLoaded();
    std::vector<std::int64_t> times;
    SignalBus::Get<TickSignal>().Subscribe(&ticks, [&times](std::int64_t now) { times.push_back(now); });
    platform.clock.JumpWallClock(86'400'000);
    Step(60);
    EXPECT_EQ(times.size(), 60);
    // Sixty frames of about 16.667 ms make one second after 10:00:00, untouched by the jump of the
    // device's clock.
    EXPECT_EQ(times.back(), DateTime(2024, 5, 1, 10, 0, 1).ToUnixMilliseconds());
    EXPECT_EQ(clock.lastFrameDurationMS, 16.667_d);
}

TEST_F(WorldTimeServiceTest, DurationsAreMeasuredFromTheServersTime)
{
    SetServerTime("2024-05-06T10:00:00");
    StepUntilLoaded();
    EXPECT_EQ(clock.GetTimeUntilNextDayUtc(), TimeSpan::FromHours(14));
    EXPECT_EQ(clock.GetNextDayDateTime(), DateTime(2024, 5, 7));
    // 6 May 2024 is a Monday. Asking for the same weekday means the next one, a week on, and not
    // zero.
    EXPECT_EQ(clock.GetTimeUntilNextSpecificDayUtc(DayOfWeek::Monday), TimeSpan::FromHours(6 * 24 + 14));
    EXPECT_EQ(clock.GetTimeUntilNextSpecificDayUtc(DayOfWeek::Tuesday), TimeSpan::FromHours(14));
    EXPECT_EQ(clock.GetTimeUntilNextSpecificDayUtc(DayOfWeek::Sunday), TimeSpan::FromHours(5 * 24 + 14));
    EXPECT_EQ(clock.GetLeftDurationInSeconds(KGDate(2024, 5, 7)), 14 * 3600);
    // Milliseconds are cut towards zero, so 500 ms past the moment still gives 0 and not -1.
    for (const auto [ahead, seconds] : {std::pair(1500, 1), {-500, 0}, {-1500, -1}})
        EXPECT_EQ(clock.GetLeftDurationInSeconds(clock.GetServerTimestamp() + ahead), seconds);
}

TEST_F(WorldTimeServiceTest, EachNewDateCountsOneDayForTheLoadedPlayer)
{
    const Heard<DayMoveOnSignal> days;
    const Heard<ReplicateStateToBackendSignal> saves;
    SetServerTime("2024-05-03T23:59:58");
    StepUntilLoaded();
    auto& statistics = LoadPlayer().GetNamespace<Statistics::StatisticsNamespace>();
    statistics.SetLastLoginDate(KGDate(2024, 5, 1));
    Pass(1);
    // Two dates have gone by since 1 May, yet only one day is counted.
    EXPECT_EQ(std::tuple(statistics.TotalPlayedDays(), days.count, saves.count), std::tuple(1, 1, 1));
    Pass(2);
    EXPECT_EQ(std::tuple(statistics.TotalPlayedDays(), days.count, saves.count), std::tuple(2, 2, 2));
    EXPECT_EQ(statistics.LastLoginDate(), KGDate(2024, 5, 4));
}

TEST_F(WorldTimeServiceTest, ComingBackAsksForTheTimeOnceBehindTheLoaderAndRefreshesTheSettings)
{
    const Heard<InstantiateScreenLoaderSignal> opened;
    const Heard<DestroyScreenLoaderSignal> closed;
    const Heard<MidSessionUpdateSignal> refreshes;
    StepUntilLoaded();
    SetServerTime("2024-06-01T08:00:00");
    // The answer takes one second, so the check at 0.5 falls while the loader is open and the old
    // date still stands.
    time = time.After(1);
    SignalBus::Get<ReturnFromBackgroundSignal>().Invoke().Invoke();
    Pass(0.5);
    EXPECT_EQ(std::tuple(opened.count, refreshes.count, closed.count), std::tuple(1, 1, 0));
    EXPECT_EQ(clock.GetCurrentData(), KGDate(2024, 5, 1));
    Pass(1);
    EXPECT_EQ(closed.count, 1);
    EXPECT_EQ(clock.GetCurrentData(), KGDate(2024, 6, 1));
}

TEST_F(WorldTimeServiceTest, APlayerIsRemindedAfterADayAwayAndAtMidnight)
{
    StepUntilLoaded();
    SignalBus::Get<PlayerLoggedInSignal>().Invoke();
    platform.clock.Advance(3600'000'000);
    std::map<std::string, int> reminders;
    for (const auto& provider : ServiceLocator::Get<Reminders::PushNotificationService>().Providers())
        reminders[provider.Id] = provider.LeftSeconds();
    // The hour that passed shortens only the wait for midnight, from 14 hours to 13.
    EXPECT_EQ(reminders, (std::map<std::string, int>{{"1_day_offline", 86'400}, {"game_new_day", 13 * 3600}}));
}

} // namespace
