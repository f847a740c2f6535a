/*
 * Registers the component's node with HomeService under its reward type while it is enabled. Both
 * calls are skipped when the locator finds no HomeService.
 */
#include "ui/home/RewardTarget.h"

#include "ui/home/HomeService.h"

namespace KGInfrastructure {

void RewardTarget::OnEnable()
{
    if (auto* home = ServiceLocator::Find<HomeService>(); home && RewardType != Items::ItemType::Unknown)
        home->RegisterRewardTarget(RewardType, GetNode());
}

void RewardTarget::OnDisable()
{
    if (auto* home = ServiceLocator::Find<HomeService>())
        home->UnregisterRewardTarget(RewardType, GetNode());
}

} // namespace KGInfrastructure
