/*
 * Rejects a configuration without a world, and labels a world by how far it lies behind the last
 * one.
 */
#include "player/worlds/WorldsConfiguration.h"

#include <stdexcept>

namespace KGInfrastructure {

void WorldsConfiguration::Parse()
{
    if (worlds < 1)
        throw std::invalid_argument("AmountOfWorlds: there must be at least one world");
}

WorldStatusType WorldsConfiguration::StatusOf(int world) const
{
    constexpr int RecommendedWorlds = 2;
    if (world == worlds)
        return WorldStatusType::NewServer;
    // Of 5 worlds, 3 lies 2 behind and is recommended; 2 lies 3 behind and is full.
    return worlds - world <= RecommendedWorlds ? WorldStatusType::Recommend : WorldStatusType::Full;
}

} // namespace KGInfrastructure
