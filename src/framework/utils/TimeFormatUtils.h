#pragma once

#include <cstdint>
#include <string>

// How durations are shown to the player.
namespace KGInfrastructure::TimeFormatUtils {

// "02:05", "01:02:05", "1d 02:03:04"
std::string GetTimeStandardFormat(std::int64_t seconds);

// "5sec", "2M 5S", "1H", "1D 2H"
std::string GetFactoryTimerFormat(std::int64_t seconds);

// "5 sec", "2m 5s", "1h", "1d 2h"
std::string GetEnergyTimerFormat(std::int64_t seconds);

// "FINISHED", "5S", "2M 5S", "1H 0M", "1D 2H"
std::string GetBadgeTimerFormat(std::int64_t seconds);

// "02:05", "1H 2M", "1D 2H", "6W 4D"
std::string GetTimerViewFormat(std::int64_t seconds);

// "2M 5S", "1D 2H 3M ": the parts that are not zero, with seconds only below an hour.
std::string GetIdleRewardsTimeFormat(std::int64_t seconds);

// "62:05": the minutes go on past the hour.
std::string FormatTimeMMSS(float totalSeconds);

} // namespace KGInfrastructure::TimeFormatUtils
