/*
 * Works out from the settings' dates and the current time which round of each tournament and of
 * the world boss is due. No round is stored anywhere: the same settings and time give the same
 * round, so the configuration sent to clients and the list of ended rounds agree. The Roll
 * functions write the result into a configuration, and the others return it to callers.
 */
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
DateTime ReadDate(const Json& date)
{
    return DateTime(date.At("year").AsInt(), date.At("month").AsInt(), date.At("day").AsInt());
}

Json WriteDate(DateTime date)
{
    return Base::JsonObject({{"year", date.Year()}, {"month", date.Month()}, {"day", date.Day()}});
}

// A round's id is the settings' id, a hyphen and the first day as eight digits, so it changes if
// the settings' start date or round length does.
std::string RoundName(const std::string& firstId, DateTime startDate)
{
    return firstId + "-" + startDate.Format("yyyyMMdd");
}

Round CurrentRound(const Json& event, std::int64_t now, int roundDays)
{
    const DateTime startDate = ReadDate(event.At("StartDate"));
    const Json* delay = event.Find("StartDelayInHours");
    const Json* duration = event.Find("DurationInMinutes");
    const std::int64_t end = startDate.ToUnixMilliseconds() + (delay ? delay->AsInt64() : 0) * 3'600'000 +
        (duration ? duration->AsInt64() : 0) * 60'000;
    const std::int64_t length = std::int64_t(roundDays) * MillisecondsPerDay;
    // Rounds up, so a round still counts at the very millisecond it ends. With rounds of 7 days, 1
    // ms after the first end gives 1, exactly 7 days after it still gives 1, and 1 ms later gives
    // 2.
    const std::int64_t number = now <= end ? 0 : (now - end + length - 1) / length;
    return {number, startDate.AddDays(double(number * roundDays))};
}

} // namespace

void RollTournaments(Settings& settings, std::int64_t now, Json& configuration)
{
    const Json events = settings.Game("TournamentConfiguration", "EventsData");
    const Json days = settings.Rule("TournamentRoundDays");
    // A length below one day would have CurrentRound divide by zero or count backwards.
    if (!events.IsArray() || !days.IsNumber() || days.AsInt() < 1)
        return;

    Json rolled = events;
    Json rewards = settings.Game("LiveOpsConfiguration", "Rewards");
    bool hasRolled = false;
    // Nothing is caught here, but the configuration is written only after the loop, so an event
    // that can't be read leaves it untouched.
    for (Json& event : rolled.AsArray()) {
        const Round round = CurrentRound(event, now, days.AsInt());
        if (round.number == 0)
            continue;
        hasRolled = true;
        // Taken before the id is overwritten, since the rewards are listed under the settings' id.
        const std::string firstId = event.At("EventId").AsString();
        const std::string id = RoundName(firstId, round.startDate);
        event["EventId"] = id;
        event["StartDate"] = WriteDate(round.startDate);
        if (const Json* bands = rewards.IsObject() ? rewards.Find(firstId) : nullptr)
            rewards[id] = *bands;
    }
    if (!hasRolled)
        return;
    // The whole list is replaced, including events still in their first round, which keep their id
    // and date.
    configuration["TournamentConfiguration"]["EventsData"] = std::move(rolled);
    if (rewards.IsObject())
        configuration["LiveOpsConfiguration"]["Rewards"] = std::move(rewards);
}

// Must build the same id as RollTournaments does for that round, hence the shared RoundName and
// the same count of days from the first start.
std::string TournamentEvent::RoundId(std::int64_t round) const
{
    return round == 0 ? firstId : RoundName(firstId, firstStart.AddDays(double(round * roundDays)));
}

std::vector<TournamentEvent> TournamentEvents(Settings& settings, std::int64_t now)
{
    const Json events = settings.Game("TournamentConfiguration", "EventsData");
    const Json days = settings.Rule("TournamentRoundDays");
    std::vector<TournamentEvent> found;
    if (!events.IsArray() || !days.IsNumber() || days.AsInt() < 1)
        return found;
    for (const Json& event : events.AsArray()) {
        // Caught per event, so that one bad entry doesn't hide the others.
        try {
            const Round round = CurrentRound(event, now, days.AsInt());
            const Json* title = event.Find("EventTitle");
            // Rounds count from 0, so the current round's number is also how many have ended: in
            // round 2, rounds 0 and 1 are over.
            found.push_back({event.At("EventId").AsString(), title && title->IsString() ? title->AsString() : "",
                round.number, ReadDate(event.At("StartDate")), days.AsInt()});
        } catch (const std::exception&) {
            continue; // Not a tournament that anyone could have played.
        }
    }
    return found;
}

std::optional<WorldBossRound> CurrentWorldBossRound(Settings& settings, std::int64_t now)
{
    const Json date = settings.Game("WorldBossConfiguration", "EndDate");
    const Json days = settings.Rule("WorldBossRoundDays");
    if (!date.IsObject() || !days.IsNumber() || days.AsInt() < 1)
        return std::nullopt;
    try {
        const std::int64_t first = ReadDate(date).ToUnixMilliseconds();
        const std::int64_t length = std::int64_t(days.AsInt()) * MillisecondsPerDay;
        // Rounds down and adds one, so the end is always later than now. With rounds of 7 days,
        // the settings' end date itself gives 1 and an end 7 days on; at that end the number
        // becomes 2.
        const std::int64_t number = now < first ? 0 : (now - first) / length + 1;
        return WorldBossRound{number, first + number * length};
    } catch (const std::exception&) {
        return std::nullopt; // A date that doesn't exist, or members of the wrong kind.
    }
}

void RollWorldBoss(Settings& settings, std::int64_t now, Json& configuration)
{
    const std::optional<WorldBossRound> round = CurrentWorldBossRound(settings, now);
    // Ends lie whole days apart from a plain date, so writing only year, month and day loses
    // nothing.
    if (round && round->number > 0)
        configuration["WorldBossConfiguration"]["EndDate"] = WriteDate(DateTime::FromUnixMilliseconds(round->end));
}

} // namespace Backend
