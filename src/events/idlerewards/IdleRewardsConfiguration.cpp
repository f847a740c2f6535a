/*
 * Checks the idle-rewards settings as they are parsed, and reads from an extra's metadata how many
 * minutes earn one unit of it.
 */
#include "events/idlerewards/IdleRewardsConfiguration.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace IdleRewards {
namespace {

constexpr std::string_view MinutesKey = "minutesRequire";

std::optional<int> ParseMinutes(const Json& value)
{
    // Both the number 30 and the string "30" are accepted, as either ends up as the same text.
    const std::string text = value.IsString() ? value.AsString() : WriteJson(value);
    int minutes = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), minutes);
    // The whole text must be used up: "30m" stops at the "m" and 2.5 at the point, so both are
    // refused, as are 0 and values too large for an int.
    if (error != std::errc() || end != text.data() + text.size() || minutes <= 0)
        return std::nullopt;
    return minutes;
}

} // namespace

void IdleRewardsConfiguration::Parse()
{
    for (std::size_t i = 0; i < extraRewards.size(); ++i) {
        const Json* minutes = extraRewards[i].Metadata.Find(MinutesKey);
        // An extra without the key passes here; MinutesRequired then gives it the largest int.
        if (minutes && !ParseMinutes(*minutes))
            throw std::invalid_argument(fmt::format("extraRewards/{}/metadata/minutesRequire: not a whole number of "
                                                    "minutes above 0",
                i));
    }
    if (maxIdleRewardsDuration < 0 || minimumSecondsToTrigger < 0)
        throw std::invalid_argument("maxIdleRewardsDuration and minimumSecondsToTrigger cannot be negative");
}

int MinutesRequired(const Items::ItemState& extra)
{
    const Json* minutes = extra.Metadata.Find(MinutesKey);
    return minutes ? ParseMinutes(*minutes).value_or(std::numeric_limits<int>::max()) : std::numeric_limits<int>::max();
}

} // namespace IdleRewards
