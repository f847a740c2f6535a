/*
 * Adds the end times of the player's local events to the given properties.
 */
#include "player/liveops/LiveOpsNamespace.h"

namespace KGInfrastructure {

void LiveOpsNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("activated_local_events_timestamp", WriteJson(ActivatedLocalEventsTimestamp));
}

} // namespace KGInfrastructure
