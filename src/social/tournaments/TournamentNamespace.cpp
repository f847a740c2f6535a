/*
 * Puts the ids of the active events, as JSON, into the properties it is given.
 */
#include "social/tournaments/TournamentNamespace.h"

namespace Tournaments {

void TournamentNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("tournament_active_events", WriteJson(ActiveEvents));
}

} // namespace Tournaments
