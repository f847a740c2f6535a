#pragma once

#include "base/Decimal.h"
#include "framework/services/KGService.h"
#include "framework/time/Stopwatch.h"
#include "framework/time/WorldTimeSignals.h"

namespace Reminders {
class PushNotificationService;
}

namespace KGInfrastructure {

struct WorldTimeConfiguration : Configuration {
    std::string WorldTimeApiURL;

    RECORD(WorldTimeConfiguration, REMOTE_FIELD(WorldTimeApiURL));
};

// The game's clock. All game time is the server's, in UTC: it is asked for at the start and after every return from the
// background, and carried on by a stopwatch in between, so setting the device's clock gains nothing.
// It raises TickSignal every frame and counts the player's days.
class WorldTimeService : public KGService<WorldTimeConfiguration>, public IBlockerService {
public:
    void Initialize() override;
    void Deinitialize() override { _isAvailable = false; }
    bool IsReady() const override { return _isRealTime; }

    DateTime GetServerTime() const;

    // The same in Unix milliseconds, as ticks and saved times have it.
    std::int64_t GetServerTimestamp() const { return _time.ToUnixMilliseconds() + _stopwatch.ElapsedMilliseconds(); }

    // Today's date.
    KGDate GetCurrentData() const { return KGDate(GetServerTime()); }

    // Truncated towards zero, and negative once the end has passed.
    std::int64_t GetLeftDurationInSeconds(std::int64_t endTimestampMS) const;
    std::int64_t GetLeftDurationInSeconds(const KGDate& endDate) const;

    // To the midnight that begins tomorrow, or the next such weekday after today.
    TimeSpan GetTimeUntilNextDayUtc() const;
    TimeSpan GetTimeUntilNextSpecificDayUtc(DayOfWeek day) const;
    DateTime GetNextDayDateTime() const { return GetServerTime().Date().AddDays(1); }

    // The duels' time step. It is set before each tick.
    Decimal lastFrameDurationMS;

private:
    void Update() override;
    void Tick();
    void OnPlayerLoggedIn();
    Task<> FetchServerTime();
    Task<> InitTimer();
    bool TrySetTime(const std::string& answer);

    Injected<Reminders::PushNotificationService> _pushNotificationService{this};
    DateTime _time{2024, 1, 1, 1, 1, 1};
    Stopwatch _stopwatch;
    bool _readTimer = false;
    bool _isRealTime = false;
    bool _isAvailable = false;
};

} // namespace KGInfrastructure
