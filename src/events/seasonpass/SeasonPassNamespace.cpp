/*
 * Holds the setters, the broadcast and the analytics properties of the player's season pass
 * record. Each setter goes through Store with the signal that belongs to its field, so season,
 * level and tickets should be changed only by their setters.
 */
#include "events/seasonpass/SeasonPassNamespace.h"

#include "events/seasonpass/SeasonPassSignals.h"

namespace SeasonPass {

void SeasonPassNamespace::SetSeason(int value)
{
    Store<PassSeasonBroadcastSignal>(_season, value);
}

void SeasonPassNamespace::SetLevel(int value)
{
    Store<SeasonPassLevelBroadcastSignal>(_level, value);
}

void SeasonPassNamespace::SetTickets(int value)
{
    Store<SeasonPassTicketsBroadcastSignal>(_tickets, value);
}

// Raises the signals with the present values and changes none.
void SeasonPassNamespace::Broadcast()
{
    Raise<PassSeasonBroadcastSignal>(_season);
    Raise<SeasonPassLevelBroadcastSignal>(_level);
    Raise<SeasonPassTicketsBroadcastSignal>(_tickets);
}

// The claimed lists are written as JSON, the other values go in as they are.
void SeasonPassNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("season_pass_id", _season);
    props.TryAdd("season_pass_level", _level);
    props.TryAdd("season_pass_tickets", _tickets);
    props.TryAdd("season_pass_gold_enable", GoldPassEnable);
    props.TryAdd("season_pass_free_rewards_claimed", WriteJson(FreeRewardsClaimed));
    props.TryAdd("season_pass_gold_rewards_claimed", WriteJson(GoldRewardsClaimed));
}

} // namespace SeasonPass
