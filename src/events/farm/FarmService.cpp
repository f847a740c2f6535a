#include "events/farm/FarmService.h"

#include "duels/DuelsService.h"

namespace Farm {

void FarmService::EnterFarm() const
{
    ServiceLocator::Get<Duels::DuelsService>().EnterDuels(Duels::DuelMode::Farm, std::nullopt,
        {Eggs::EggInfo(Configuration.ScarecrowId)}, 0);
}

} // namespace Farm
