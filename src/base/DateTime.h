#pragma once

#include "base/Enum.h"
#include "base/Numbers.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

// A length of time in ticks of 100 ns. It stops at about 29,000 years either way instead of overflowing.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Of(count, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Of(count, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Of(count, TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Of(count, TicksPerDay); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    // The whole length in one unit, truncated towards zero.
    constexpr std::int64_t WholeMilliseconds() const { return _ticks / TicksPerMillisecond; }
    constexpr std::int64_t WholeSeconds() const { return _ticks / TicksPerSecond; }

    // The whole length in one unit, with its fraction.
    constexpr double TotalMilliseconds() const { return double(_ticks) / TicksPerMillisecond; }
    constexpr double TotalSeconds() const { return double(_ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return double(_ticks) / TicksPerMinute; }
    constexpr double TotalHours() const { return double(_ticks) / TicksPerHour; }
    constexpr double TotalDays() const { return double(_ticks) / TicksPerDay; }

    // As on a clock face: 26 hours are 1 day and 2 hours. Each takes the sign of the span.
    constexpr int Days() const { return int(_ticks / TicksPerDay); }
    constexpr int Hours() const { return int(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return int(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return int(_ticks / TicksPerSecond % 60); }

    constexpr TimeSpan operator-() const { return TimeSpan(SaturatingMultiply(_ticks, -1)); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(_ticks, other._ticks)); }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    // The whole units are multiplied as integers: a Unix time in ticks has more digits than a double.
    static constexpr TimeSpan Of(double count, std::int64_t unit)
    {
        const std::int64_t whole = ToInt64(count);
        const double rest = (count - double(whole)) * double(unit);
        return TimeSpan(SaturatingMultiply(whole, unit)) + TimeSpan(ToInt64(rest + (rest < 0 ? -0.5 : 0.5)));
    }

    std::int64_t _ticks = 0;
};

#define DAY_OF_WEEK_VALUES(X) X(Sunday) X(Monday) X(Tuesday) X(Wednesday) X(Thursday) X(Friday) X(Saturday)
NAMED_ENUM(DayOfWeek, DAY_OF_WEEK_VALUES);

// An instant in UTC between the years 1 and 9999; arithmetic stops at those ends. The default is the earliest.
class DateTime {
public:
    constexpr DateTime() = default;

    // Throws std::out_of_range for a date or a time of day that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnixMilliseconds(std::int64_t timestamp);
    std::int64_t ToUnixMilliseconds() const;

    // Reads "2024-05-01", optionally followed by "T" or a blank and "23:59:59", a fraction, and "Z" or an offset such
    // as "+02:00". A time without a zone is UTC.
    static std::optional<DateTime> ParseIso(std::string_view text);

    // "2024-05-01T23:59:59Z", with as much of a fraction as there is.
    std::string ToIso() const;

    // Fills in yyyy, MM, dd, HH, mm, ss and fff (milliseconds), and copies the rest of the pattern.
    std::string Format(std::string_view pattern) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return _sinceYearOne.Hours(); }
    int Minute() const { return _sinceYearOne.Minutes(); }
    int Second() const { return _sinceYearOne.Seconds(); }
    DayOfWeek Weekday() const { return DayOfWeek((_sinceYearOne.Days() + 1) % 7); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_sinceYearOne.Ticks() % TimeSpan::TicksPerDay); }

    // The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return _sinceYearOne - other._sinceYearOne; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan _sinceYearOne;
};

} // namespace Base
