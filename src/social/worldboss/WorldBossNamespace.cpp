/*
 * Puts the player's ticket count into the properties it is given.
 */
#include "social/worldboss/WorldBossNamespace.h"

namespace WorldBoss {

void WorldBossNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("world_boss_tickets", WorldBossTickets);
}

} // namespace WorldBoss
