/*
 * Reads the system's clocks in whole microseconds and sleeps until a given time on the monotonic
 * one.
 */
#include "platform/desktop/SystemClock.h"

#include <cerrno>
#include <ctime>

namespace Platform {
namespace {

constexpr std::int64_t MicrosecondsPerSecond = 1'000'000;

std::int64_t Microseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * MicrosecondsPerSecond + now.tv_nsec / 1000;
}

} // namespace

std::int64_t SystemClock::MonotonicMicroseconds() const
{
    return Microseconds(CLOCK_BOOTTIME);
}

std::int64_t SystemClock::UnixMilliseconds() const
{
    return Microseconds(CLOCK_REALTIME) / 1000;
}

int SystemClock::UtcOffsetSeconds() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The offset includes daylight saving time; if the local time cannot be worked out, UTC is
    // assumed.
    return localtime_r(&now, &local) ? int(local.tm_gmtoff) : 0;
}

void SystemClock::SleepUntil(std::int64_t monotonicMicroseconds)
{
    const std::int64_t wait = monotonicMicroseconds - MonotonicMicroseconds();
    // A wait of 2,500,000 becomes 2 seconds and 500,000,000 nanoseconds. A time already past skips
    // the loop. When a signal interrupts the sleep, `left` receives the remainder and the loop
    // goes on with that.
    timespec left{wait / MicrosecondsPerSecond, wait % MicrosecondsPerSecond * 1000};
    while (wait > 0 && nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

} // namespace Platform
