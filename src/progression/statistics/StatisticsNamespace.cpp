/*
 * Writes the lifetime counters and passes their values on. Each setter gives Store the field, its
 * new value and the signal type that belongs to that field, so a change and its announcement stay
 * paired. Broadcast raises signals from stored values, and DecorateData copies the counters into a
 * JSON object.
 */
#include "progression/statistics/StatisticsNamespace.h"

#include "progression/statistics/StatisticsSignals.h"

namespace Statistics {

void StatisticsNamespace::SetTotalEggsKilled(int value)
{
    Store<TotalEggsKilledBroadcastSignal>(_totalEggsKilled, value);
}

void StatisticsNamespace::SetTotalGoldCollected(double value)
{
    Store<TotalGoldCollectedBroadcastSignal>(_totalGoldCollected, value);
}

void StatisticsNamespace::SetTotalArenaVictories(int value)
{
    Store<TotalArenaVictoriesBroadcastSignal>(_totalArenaVictories, value);
}

void StatisticsNamespace::SetTotalPlayedDays(int value)
{
    Store<TotalPlayedDaysBroadcastSignal>(_totalPlayedDays, value);
}

void StatisticsNamespace::SetLastLoginDate(std::optional<KGDate> value)
{
    Store<LastLoginDateBroadcastSignal>(_lastLoginDate, value);
}

// Changes no counter, so listeners get the present values without a setter having run.
void StatisticsNamespace::Broadcast()
{
    Raise<TotalEggsKilledBroadcastSignal>(_totalEggsKilled);
    Raise<TotalArenaVictoriesBroadcastSignal>(_totalArenaVictories);
    Raise<TotalPlayedDaysBroadcastSignal>(_totalPlayedDays);
    Raise<LastLoginDateBroadcastSignal>(_lastLoginDate);
}

// These keys are separate from the names in RECORD; renaming one leaves the other as it is.
void StatisticsNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("total_eggs_killed", _totalEggsKilled);
    props.TryAdd("total_gold_collected", _totalGoldCollected);
    props.TryAdd("total_arena_victories", _totalArenaVictories);
    props.TryAdd("total_played_days", _totalPlayedDays);
    // Goes through ToJson because the date may be absent.
    props.TryAdd("last_login_date", ToJson(_lastLoginDate));
}

} // namespace Statistics
