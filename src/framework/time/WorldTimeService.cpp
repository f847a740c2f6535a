/*
 * Fetches the time from a web address, trying until an answer can be read, and from then on adds a
 * stopwatch's elapsed time to it. Update raises the tick each frame once there is a time, and the
 * service listens to that tick itself to notice a new date for the loaded player. On a return from
 * the background it fetches again, and the old time runs on until a new answer replaces it.
 */
#include "framework/time/WorldTimeService.h"

#include "engine/Runtime.h"
#include "framework/http/WebRequest.h"
#include "framework/logging/KGLogService.h"
#include "platform/Device.h"
#include "player/PlayerSignals.h"
#include "player/record/KGPlayer.h"
#include "player/worlds/WorldsSignals.h"
#include "progression/statistics/StatisticsNamespace.h"
#include "shell/reminders/PushNotificationService.h"
#include "ui/loader/ScreenCover.h"

namespace KGInfrastructure {
namespace {

using Level = Platform::Console::Level;

constexpr double TimeoutSeconds = 10;
constexpr int SecondsPerDay = 86'400;

struct WorldTimeAPIStruct {
    std::string currentTime;
    std::string timeZone;

    RECORD(WorldTimeAPIStruct, FIELD(currentTime), FIELD(timeZone));
};

// The date at the text's start and the first time of day in it. A fraction and a zone are dropped.
std::optional<DateTime> ReadDateAndTime(std::string_view text)
{
    constexpr std::size_t DateLength = std::string_view("yyyy-MM-dd").size();
    constexpr std::size_t TimeLength = std::string_view("HH:mm:ss").size();
    // The search begins right after the date, so the separator does not matter. In
    // "2024-05-01T12:30:45Z" the date takes indices 0 to 9, and the time is found at 11.
    for (std::size_t start = DateLength; start + TimeLength <= text.size(); ++start) {
        const std::string_view time = text.substr(start, TimeLength);
        if (time[2] == ':' && time[5] == ':')
            return DateTime::ParseIso(fmt::format("{} {}", text.substr(0, DateLength), time));
    }
    return std::nullopt;
}

} // namespace

void WorldTimeService::Initialize()
{
    Subscribe<PlayerLoggedInSignal>(&WorldTimeService::OnPlayerLoggedIn);
    Subscribe<TickSignal>(&WorldTimeService::Tick);
    Subscribe<ReturnFromBackgroundSignal>(&WorldTimeService::FetchServerTime);
    // Nobody waits for this task; IsReady stays false until it has set the time.
    InitTimer().Forget();
}

DateTime WorldTimeService::GetServerTime() const
{
    return DateTime::FromUnixMilliseconds(GetServerTimestamp());
}

std::int64_t WorldTimeService::GetLeftDurationInSeconds(std::int64_t endTimestampMS) const
{
    // Saturates, since an end near the limits of 64 bits would otherwise overflow.
    return SaturatingAdd(endTimestampMS, -GetServerTimestamp()) / 1000;
}

std::int64_t WorldTimeService::GetLeftDurationInSeconds(const KGDate& endDate) const
{
    return GetLeftDurationInSeconds(endDate.ToUnixTimestamp());
}

TimeSpan WorldTimeService::GetTimeUntilNextDayUtc() const
{
    return TimeSpan::FromDays(1) - GetServerTime().TimeOfDay();
}

TimeSpan WorldTimeService::GetTimeUntilNextSpecificDayUtc(DayOfWeek day) const
{
    const DateTime now = GetServerTime();
    // Adding 7 keeps the remainder from going negative: from weekday 5 to weekday 1 it is (1 - 5 +
    // 7) % 7 = 3 days. A result of 0 means today's weekday, which counts as a week ahead.
    const int days = (int(day) - int(now.Weekday()) + 7) % 7;
    return TimeSpan::FromDays(days == 0 ? 7 : days) - now.TimeOfDay();
}

void WorldTimeService::Update()
{
    // Until the first answer the clock stands at its default date, which no subscriber should get
    // to see.
    if (!_isAvailable)
        return;
    lastFrameDurationMS = Decimal(DeltaTime() * 1000);
    SignalBus::Get<TickSignal>().Invoke(GetServerTimestamp());
}

void WorldTimeService::Tick()
{
    if (!Player())
        return;
    auto& statistics = Player()->GetNamespace<Statistics::StatisticsNamespace>();
    const KGDate today = GetCurrentData();
    if (statistics.LastLoginDate() == today)
        return;
    // Stored before the signals go out, so their handlers find the new date and count in place,
    // and the next tick returns early.
    statistics.SetLastLoginDate(today);
    statistics.SetTotalPlayedDays(SaturatingAdd(statistics.TotalPlayedDays(), 1));
    SignalBus::Get<DayMoveOnSignal>().Invoke(today);
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("total_played_days_increased");
}

void WorldTimeService::OnPlayerLoggedIn()
{
    _pushNotificationService->Register({"1_day_offline", [] { return SecondsPerDay; }});
    _pushNotificationService->Register(
        {"game_new_day", [this] { return int(GetTimeUntilNextDayUtc().WholeSeconds()); }});
}

Task<> WorldTimeService::FetchServerTime()
{
    // Before the first answer the task begun in Initialize is still trying, so a second one is not
    // needed.
    if (!_isRealTime)
        co_return;
    _logService->SendLog(KGLogType::Warning, "WorldTimeService", "OnReturnFromBackground",
        "Player Return From Background!");
    // A fetch that is still under way serves this return too.
    if (_readTimer)
        co_return;
    // Lives until the coroutine ends, and so through every retry.
    const ScreenLoader loader("fetch_server_time");
    SignalBus::Get<MidSessionUpdateSignal>().Invoke();
    co_await InitTimer();
}

// An answer never comes in the frame of its request, so trying again at once makes one request a frame at most.
Task<> WorldTimeService::InitTimer()
{
    _readTimer = true;
    // Clears the flag on every way out. If it stayed set, FetchServerTime would return early from
    // then on.
    const ScopeGuard done([this] { _readTimer = false; });
    for (bool saidSo = false;; saidSo = true) {
        const Platform::HttpResponse response =
            co_await SendWebRequest({.url = Configuration.WorldTimeApiURL, .timeoutSeconds = TimeoutSeconds});
        if (response.outcome == Platform::HttpOutcome::Success && TrySetTime(response.body))
            co_return;
        if (!saidSo)
            Ports().console.Write(Level::Warning,
                fmt::format("The time can't be had from {}. The game keeps trying.", Configuration.WorldTimeApiURL));
    }
}

// A bad answer is not reported as a JSON error, since it may come sixty times a second.
bool WorldTimeService::TrySetTime(const std::string& answer)
{
    WorldTimeAPIStruct worldTime;
    try {
        ReadJsonInto(answer, worldTime);
    } catch (const JsonError&) {
        return false;
    }
    const std::optional<DateTime> time = ReadDateAndTime(worldTime.currentTime);
    if (!time)
        return false;

    // Nothing is changed before this point, so a bad answer leaves the clock running as it was.
    // The time and the stopwatch are replaced together because the server time is their sum.
    _time = *time;
    _stopwatch = Stopwatch::StartNew();
    _isAvailable = true;
    _isRealTime = true;
    Ports().console.Write(Level::Info,
        fmt::format("Server Time [{}]: {}", worldTime.timeZone, _time.Format("MM/dd/yyyy HH:mm:ss")));
    return true;
}

} // namespace KGInfrastructure
