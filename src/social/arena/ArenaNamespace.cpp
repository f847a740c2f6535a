/*
 * Adds the ticket count, its maximum and today's bought fights to a JSON object of properties.
 */
#include "social/arena/ArenaNamespace.h"

namespace Arena {

void ArenaNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("arena_tickets", Tickets);
    props.TryAdd("arena_max_tickets", MaxTickets);
    props.TryAdd("arena_daily_out_of_tickets_count", DailyOutOfTicketsCount);
}

} // namespace Arena
