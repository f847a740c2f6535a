#include "backend/Tournaments.h"

#include "backend/Settings.h"
#include "base/DateTime.h"

namespace Backend {
namespace {

using Base::DateTime;
using Base::Json;

constexpr std::int64_t MillisecondsPerDay = 86'400'000;

struct Round {
    std::int64_t number = 0;
    DateTime startDate;
};

// The first round whose end is not yet past. Throws JsonError for an event that can't be read.
Round CurrentRound(const Json& event, std::int64_t now, int roundDays)
{
    const Json& date = event.At("StartDate");
    const DateTime startDate(date.At("year").AsInt(), date.At("month").AsInt(), date.At("day").AsInt());
    const Json* delay = event.Find("StartDelayInHours");
    const Json* duration = event.Find("DurationInMinutes");
    const std::int64_t end = startDate.ToUnixMilliseconds() + (delay ? delay->AsInt64() : 0) * 3'600'000 +
        (duration ? duration->AsInt64() : 0) * 60'000;
    const std::int64_t length = std::int64_t(roundDays) * MillisecondsPerDay;
    const std::int64_t number = now <= end ? 0 : (now - end + length - 1) / length;
    return {number, startDate.AddDays(double(number * roundDays))};
}

} // namespace

void RollTournaments(Settings& settings, std::int64_t now, Json& configuration)
{
    const Json events = settings.Game("TournamentConfiguration", "EventsData");
    const Json days = settings.Rule("TournamentRoundDays");
    if (!events.IsArray() || !days.IsNumber() || days.AsInt() < 1)
        return;

    Json rolled = events;
    Json rewards = settings.Game("LiveOpsConfiguration", "Rewards");
    bool hasRolled = false;
    for (Json& event : rolled.AsArray()) {
        const Round round = CurrentRound(event, now, days.AsInt());
        if (round.number == 0)
            continue;
        hasRolled = true;
        const std::string firstId = event.At("EventId").AsString();
        const std::string id = firstId + "-" + round.startDate.Format("yyyyMMdd");
        event["EventId"] = id;
        event["StartDate"] = Base::JsonObject(
            {{"year", round.startDate.Year()}, {"month", round.startDate.Month()}, {"day", round.startDate.Day()}});
        if (const Json* bands = rewards.IsObject() ? rewards.Find(firstId) : nullptr)
            rewards[id] = *bands;
    }
    if (!hasRolled)
        return;
    configuration["TournamentConfiguration"]["EventsData"] = std::move(rolled);
    if (rewards.IsObject())
        configuration["LiveOpsConfiguration"]["Rewards"] = std::move(rewards);
}

} // namespace Backend
