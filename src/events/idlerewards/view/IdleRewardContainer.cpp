/*
 * Shows an item's icon beside its amount with "/h" added; nothing is converted here, so the caller
 * must pass an amount that is already hourly.
 */
#include "events/idlerewards/view/IdleRewardContainer.h"

#include "framework/utils/KGFormatUtils.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/SpritesService.h"

namespace IdleRewards {

void IdleRewardContainer::Build()
{
    Add(kit::Counter(kit::Icon(64).Bind(rewardImage), kit::LightNumber().Bind(rewardText)));
}

void IdleRewardContainer::Initialize(const Items::ItemState& reward)
{
    rewardImage->SetSprite(reward.ItemSprite());
    rewardText->SetText(KGFormatUtils::FormatCurrency(reward.amount, -1) + "/h");
}

} // namespace IdleRewards
