/*
 * Checks dates against the calendar, ISO texts and the limits of the range.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

TEST(DateTime, KnowsTheCalendar)
{
    // The last second of 29 February, so one day more must reach 1 March.
    const DateTime leapDay = DateTime::FromUnixMilliseconds(1'709'251'199'123);
    EXPECT_EQ(leapDay.ToIso(), "2024-02-29T23:59:59.123Z");
    EXPECT_EQ(leapDay.ToUnixMilliseconds(), 1'709'251'199'123);
    EXPECT_EQ(leapDay.Weekday(), DayOfWeek::Thursday);
    EXPECT_EQ(leapDay.Date().AddDays(1), DateTime(2024, 3, 1));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, ReadsIsoTextsAsUtc)
{
    const std::pair<const char*, const char*> cases[] = {{"2024-05-01", "2024-05-01T00:00:00Z"},
        {"2024-05-01 10:20:30", "2024-05-01T10:20:30Z"},
        {"2024-05-01T01:00:00.123456789+02:00", "2024-04-30T23:00:00.1234567Z"}};
    for (const auto& [text, iso] : cases)
        EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), iso);
    for (const char* text : {"", "2024-5-1", "2024-13-01", "2024-05-01T24:00:00", "2024-05-01T10:00:00Zx"})
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
}

TEST(DateTime, WildValuesStopAtTheEndsOfTheCalendar)
{
    // Values beyond the calendar give its first or last moment instead of overflowing.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MAX).Year(), 9999);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MIN), DateTime());
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e300).Year(), 9999);
}

} // namespace
} // namespace Base
