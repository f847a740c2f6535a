/*
 * Turns durations in seconds into short display texts. ClockFace splits a total into parts, and
 * each public function chooses which parts to print and how. The unit formats treat short times
 * themselves and leave longer ones to TwoUnits, while the clock formats pad through TwoDigits.
 * Nothing is kept between calls.
 */
#include "framework/utils/TimeFormatUtils.h"

#include "base/Ascii.h"
#include "base/Numbers.h"

#include <fmt/core.h>

#include <cmath>

namespace KGInfrastructure::TimeFormatUtils {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;
constexpr int Week = 7 * Day;

// Each part is what the larger units leave over: 93784 seconds give 1 day, 2 hours, 3 minutes and
// 4 seconds.
struct ClockFace {
    explicit ClockFace(std::int64_t total)
        : days(total / Day), hours(total % Day / Hour), minutes(total % Hour / Minute), seconds(total % Minute)
    {
    }

    std::int64_t days, hours, minutes, seconds;
};

// A minus sign does not count as one of the two.
std::string TwoDigits(std::int64_t value)
{
    // The width includes the sign, so -5 needs three places to become "-05".
    return fmt::format("{:0{}}", value, value < 0 ? 3 : 2);
}

enum class ZeroRest { Shown, Dropped };

// The two largest units of a minute or more. Seconds are shown even when they are zero.
std::string TwoUnits(std::int64_t seconds, ZeroRest zeroRest)
{
    const ClockFace time(seconds);
    const auto rest = [&](std::int64_t count, char unit) {
        return count == 0 && zeroRest == ZeroRest::Dropped ? "" : fmt::format(" {}{}", count, unit);
    };
    // Smaller units are cut off, not rounded: 3725 seconds give "1H 2M", and the 5 seconds are
    // lost.
    if (seconds >= Day)
        return fmt::format("{}D{}", time.days, rest(time.hours, 'H'));
    if (seconds >= Hour)
        return fmt::format("{}H{}", time.hours, rest(time.minutes, 'M'));
    return fmt::format("{}M {}S", time.minutes, time.seconds);
}

} // namespace

std::string GetTimeStandardFormat(std::int64_t seconds)
{
    const ClockFace time(seconds);
    std::string text = TwoDigits(time.minutes) + ':' + TwoDigits(time.seconds);
    if (seconds >= Hour)
        text = TwoDigits(time.hours) + ':' + text;
    return seconds >= Day ? fmt::format("{}d {}", time.days, text) : text;
}

std::string GetFactoryTimerFormat(std::int64_t seconds)
{
    return seconds < Minute ? fmt::format("{}sec", seconds % Minute) : TwoUnits(seconds, ZeroRest::Dropped);
}

std::string GetEnergyTimerFormat(std::int64_t seconds)
{
    if (seconds < Minute)
        return fmt::format("{} sec", seconds % Minute);
    return Base::Ascii::ToLower(TwoUnits(seconds, ZeroRest::Dropped));
}

std::string GetBadgeTimerFormat(std::int64_t seconds)
{
    if (seconds <= 0)
        return "FINISHED";
    return seconds < Minute ? fmt::format("{}S", seconds) : TwoUnits(seconds, ZeroRest::Shown);
}

std::string GetTimerViewFormat(std::int64_t seconds)
{
    // Ten days give "1W 3D"; hours no longer show.
    if (seconds >= Week)
        return fmt::format("{}W {}D", seconds / Week, seconds % Week / Day);
    return seconds < Hour ? GetTimeStandardFormat(seconds) : TwoUnits(seconds, ZeroRest::Shown);
}

std::string GetIdleRewardsTimeFormat(std::int64_t seconds)
{
    const ClockFace time(seconds);
    const auto part = [](std::int64_t count, std::string_view unit) {
        return count == 0 ? "" : fmt::format("{}{}", count, unit);
    };
    // The space belongs to the unit before it, so exactly one hour gives "1H " and zero seconds
    // give an empty text.
    return part(time.days, "D ") + part(time.hours, "H ") + part(time.minutes, "M ") +
        part(seconds < Hour ? time.seconds : 0, "S");
}

std::string FormatTimeMMSS(float totalSeconds)
{
    // Both parts are rounded down before conversion, so 125.9 seconds read "02:05".
    return TwoDigits(Base::ToInt(std::floor(totalSeconds / Minute))) + ':' +
        TwoDigits(Base::ToInt(std::floor(std::fmod(totalSeconds, float(Minute)))));
}

} // namespace KGInfrastructure::TimeFormatUtils
