/*
 * Shows one running potion as a framed picture over a countdown; the countdown moves only when
 * Refresh() is called again with a newer server time.
 */
#include "progression/equipment/view/PotionHolderView.h"

#include "framework/utils/TimeFormatUtils.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/SpritesService.h"

namespace Equipments {
namespace {

constexpr float PotionSize = 116;

} // namespace

void PotionHolderView::Build()
{
    Add(kit::Column(Make<kit::Tile>(PotionSize).Bind(image), kit::Chip("", kit::Night).FontSize(30).Bind(timer))
            .Spacing(4));
}

PotionHolderView& PotionHolderView::Refresh(const ActivePotionData& data, std::int64_t serverTimestamp)
{
    const EquipmentInfoData& potion = data.PotionData;
    SetName(fmt::format("Potion{}", potion.Id));
    timer->SetText(TimeFormatUtils::GetBadgeTimerFormat((data.ExpiredTime - serverTimestamp) / 1000));
    image->SetPicture(SpritesService::GetSprite(potion.SpriteId()));
    image->SetFrame(NameOf(potion.Rarity));
    return *this;
}

} // namespace Equipments
