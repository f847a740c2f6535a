/*
 * Takes the player held by KGPlayerService and throws logic_error when it is null, so callers get
 * a reference without checking.
 */
#include "player/record/CurrentPartition.h"

#include "framework/services/ServiceLocator.h"
#include "player/saving/KGPlayerService.h"

#include <stdexcept>

namespace KGInfrastructure {

KGPlayer& CurrentPlayer()
{
    const auto& player = ServiceLocator::Get<KGPlayerService>().Player;
    if (!player)
        throw std::logic_error("No player is loaded");
    return *player;
}

} // namespace KGInfrastructure
