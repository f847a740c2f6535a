#pragma once

#include "base/DateTime.h"
#include "base/Record.h"

#include <cstdint>

namespace KGInfrastructure {

// A day of the server's calendar, as saved and as written in the settings. All zeros mean no day.
struct KGDate {
    KGDate() = default;
    KGDate(int year, int month, int day) : year(year), month(month), day(day) {}
    explicit KGDate(Base::DateTime time) : KGDate(time.Year(), time.Month(), time.Day()) {}

    // Unix milliseconds of the day's first moment in UTC. Throws std::out_of_range for a day that does not exist.
    std::int64_t ToUnixTimestamp() const { return Base::DateTime(year, month, day).ToUnixMilliseconds(); }

    int year = 0;
    int month = 0;
    int day = 0;

    RECORD(KGDate, FIELD(year), FIELD(month), FIELD(day));
};

namespace KGDateTimeExtensions {

// Unix milliseconds, the form of every tick and saved time.
inline std::int64_t Timestamp(Base::DateTime time)
{
    return time.ToUnixMilliseconds();
}

} // namespace KGDateTimeExtensions
} // namespace KGInfrastructure

template <>
struct std::hash<KGInfrastructure::KGDate> {
    std::size_t operator()(const KGInfrastructure::KGDate& date) const
    {
        return (std::size_t(date.year) * 13 + date.month) * 32 + date.day;
    }
};
