/*
 * Converts between calendar fields, Unix timestamps, text and the one value a DateTime holds, its
 * ticks since the start of year 1. Fields are checked by Exists before SinceYearOne turns them
 * into ticks, and CivilDate goes the other way. ParseIso reads its text through Scanner, which
 * consumes it from the front. Sums go through operator+, whose clamp keeps the ticks from turning
 * negative, and the remainders taken here rely on that.
 */
#include "base/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Base {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

constexpr TimeSpan SinceYearOne(chrono::sys_days day)
{
    return TimeSpan::FromTicks((day - FirstDay).count() * TimeSpan::TicksPerDay);
}

constexpr TimeSpan UnixEpoch = SinceYearOne(chrono::year(1970) / 1 / 1);
// The last tick of the year 9999.
constexpr TimeSpan Latest = SinceYearOne(chrono::year(10000) / 1 / 1) - TimeSpan::FromTicks(1);

chrono::year_month_day CivilDate(TimeSpan sinceYearOne)
{
    return FirstDay + chrono::days(sinceYearOne.Days());
}

bool Within(int value, int least, int most)
{
    return value >= least && value <= most;
}

// The range checks run first because chrono's month and day hold only small numbers, so a large
// one could turn into a valid one. Then ok() settles month lengths and leap years: 2023-02-29
// fails.
bool Exists(int year, int month, int day, int hour, int minute, int second)
{
    return Within(year, 1, 9999) && Within(month, 1, 12) && Within(day, 1, 31) &&
        (chrono::year(year) / month / day).ok() && Within(hour, 0, 23) && Within(minute, 0, 59) &&
        Within(second, 0, 59);
}

// Takes the pieces of an ISO date off the front of a text.
struct Scanner {
    std::string_view rest;

    bool AtDigit() const { return !rest.empty() && Within(rest.front(), '0', '9'); }

    bool Take(char expected)
    {
        const bool found = rest.starts_with(expected);
        // The bool counts as 0 or 1, so a mismatch consumes nothing and the caller can try another
        // character.
        rest.remove_prefix(found);
        return found;
    }

    // Fails on fewer than `count` digits, with those found already consumed. For a count of 1 a
    // failure consumes nothing, which is how Fraction stops.
    bool Digits(int count, int& value)
    {
        for (value = 0; count > 0 && AtDigit(); --count, rest.remove_prefix(1))
            value = value * 10 + (rest.front() - '0');
        return count == 0;
    }

    TimeSpan Fraction()
    {
        std::int64_t ticks = 0;
        int digit = 0;
        // "25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. From the eighth digit on the
        // unit is 0, so digits are consumed but add nothing.
        for (std::int64_t unit = TimeSpan::TicksPerSecond / 10; Digits(1, digit); unit /= 10)
            ticks += digit * unit;
        return TimeSpan::FromTicks(ticks);
    }

    // The offset from UTC: "-05:30" gives -330 minutes, and no text at all gives zero. None means
    // that the text is malformed.
    std::optional<TimeSpan> Zone()
    {
        if (rest.empty() || Take('Z'))
            return TimeSpan();
        const int sign = Take('+') ? 1 : Take('-') ? -1 : 0;
        int hours = 0, minutes = 0;
        if (sign == 0 || !Digits(2, hours) || !Take(':') || !Digits(2, minutes))
            return std::nullopt;
        return TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
    }
};

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    if (!Exists(year, month, day, hour, minute, second))
        throw std::out_of_range(
            fmt::format("There is no {}-{:02}-{:02} {:02}:{:02}:{:02}.", year, month, day, hour, minute, second));
    _sinceYearOne =
        SinceYearOne(chrono::year(year) / month / day) + TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t timestamp)
{
    // Starting from the earliest DateTime sends the sum through the clamp in operator+.
    return DateTime() + (UnixEpoch + TimeSpan::FromMilliseconds(double(timestamp)));
}

std::int64_t DateTime::ToUnixMilliseconds() const
{
    // Both counts start at year 1 and are not negative, so truncation rounds down even before
    // 1970: half a millisecond before the epoch gives -1.
    return _sinceYearOne.WholeMilliseconds() - UnixEpoch.WholeMilliseconds();
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text)
{
    Scanner in{text};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!(in.Digits(4, year) && in.Take('-') && in.Digits(2, month) && in.Take('-') && in.Digits(2, day)))
        return std::nullopt;
    TimeSpan fraction;
    if (in.Take('T') || in.Take(' ')) {
        if (!(in.Digits(2, hour) && in.Take(':') && in.Digits(2, minute) && in.Take(':') && in.Digits(2, second)))
            return std::nullopt;
        if (in.Take('.'))
            fraction = in.Fraction();
    }
    const auto zone = in.Zone();
    // Exists is asked here so that bad fields give none instead of making the constructor throw.
    if (!zone || !in.rest.empty() || !Exists(year, month, day, hour, minute, second))
        return std::nullopt;
    // The offset is subtracted to reach UTC: 12:00+02:00 becomes 10:00.
    return DateTime(year, month, day, hour, minute, second) + (fraction - *zone);
}

std::string DateTime::ToIso() const
{
    std::string fraction = fmt::format(".{:07}", _sinceYearOne.Ticks() % TimeSpan::TicksPerSecond);
    // ".2500000" becomes ".25". If there are only zeros, npos + 1 wraps to 0 and the point goes
    // too.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return Format("yyyy-MM-ddTHH:mm:ss") + fraction + 'Z';
}

std::string DateTime::Format(std::string_view pattern) const
{
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()}, {"dd", Day()}, {"HH", Hour()},
        {"mm", Minute()}, {"ss", Second()}, {"fff", int(_sinceYearOne.WholeMilliseconds() % 1000)}};
    std::string text(pattern);
    // Each value is padded to the length of its mark, and digits cannot form another mark, so the
    // order of the fields does not matter.
    for (const auto& [mark, value] : fields)
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.replace(at, mark.size(), fmt::format("{:0{}}", value, mark.size()));
    return text;
}

int DateTime::Year() const
{
    return int(CivilDate(_sinceYearOne).year());
}

int DateTime::Month() const
{
    return int(unsigned(CivilDate(_sinceYearOne).month()));
}

int DateTime::Day() const
{
    return int(unsigned(CivilDate(_sinceYearOne).day()));
}

DateTime DateTime::operator+(TimeSpan span) const
{
    DateTime sum;
    // The span arithmetic saturates, so an extreme span arrives here as a huge value and not as a
    // wrapped one.
    sum._sinceYearOne = std::clamp(_sinceYearOne + span, TimeSpan(), Latest);
    return sum;
}

} // namespace Base
