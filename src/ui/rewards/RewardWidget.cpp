/*
 * Builds the tile and its button once, then fills them from the arguments. Build has to run first,
 * because it binds the nodes that Initialize writes to.
 */
#include "ui/rewards/RewardWidget.h"

#include "framework/utils/KGFormatUtils.h"
#include "items/ItemsService.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/SpritesService.h"

namespace KGInfrastructure {

void RewardWidget::Build()
{
    auto bonus = kit::Chip("Bonus", kit::Alert).At(Anchor::Top, {0, -24}).Rotation(-6).Hidden().Bind(bonusLabel);
    Add(kit::Tappable(Make<kit::Tile>(_size).Bind(tile).With(bonus)).Bind(button));
    // The frame is fixed here and does not follow the item's own rarity.
    tile->SetFrame(NameOf(Items::Rarity::Legendary));
}

void RewardWidget::Initialize(const RewardWidgetArgs& args)
{
    const Items::ItemConfig* config = args.Item.Config();
    // An item without a config cannot be pressed: the pointer is tested before its category is
    // read.
    button->SetInteractable(config && config->Category == Items::ItemCategory::Chest);
    tile->SetCaption(KGFormatUtils::FormatCurrency(args.Item.amount, 3));
    tile->SetPicture(args.Item.ItemSprite());
    bonusLabel->SetActive(args.EnableBonusLabel);
}

} // namespace KGInfrastructure
