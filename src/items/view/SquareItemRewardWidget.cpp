/*
 * Draws one reward as a framed tile with a glow in its rarity's colour, an amount, and optional
 * shard and bonus marks. Build scales the parts from the size given to the constructor, and
 * Initialize fills them and keeps the reward for PlayClaimAnimation, which therefore has to come
 * later.
 */
#include "items/view/SquareItemRewardWidget.h"

#include "framework/utils/KGFormatUtils.h"
#include "ui/kit/Kit.h"
#include "ui/notifications/NotificationSignals.h"
#include "ui/sprites/SpritesService.h"

namespace Items {

void SquareItemRewardWidget::Build()
{
    Add(kit::Icon("ui/glow", _size * 1.7f).At(Anchor::Center).Bind(rarityImage));
    Add(Make<kit::Tile>(_size).Bind(tile));
    Add(kit::Icon("ui/shard", _size * 0.36f).At(Anchor::TopLeft, {-12, -14}).Hidden().Bind(shardMark));
    Add(kit::Chip("Bonus", kit::Alert).At(Anchor::Top, {0, -22}).Hidden().Bind(bonusLabel));
}

SquareItemRewardWidget& SquareItemRewardWidget::Initialize(const ItemState& reward, bool isBonus)
{
    _reward = reward;
    tile->SetPicture(reward.ItemSprite());
    tile->SetFrame(NameOf(reward.Rarity));
    tile->SetCaption(KGFormatUtils::FormatCurrency(reward.amount, 1));
    rarityImage->SetColor(ServiceLocator::Get<SpritesService>().GetRarityColor(reward.Rarity));
    // Both marks are set either way, not just switched on, so a widget can be initialized again
    // with another reward.
    shardMark->SetActive(reward.Type == ItemType::EggCard);
    bonusLabel->SetActive(isBonus);
    return *this;
}

void SquareItemRewardWidget::PlayClaimAnimation(bool doubleReward)
{
    // Doubling changes only the amount in the signal; the stored reward and the tile's caption
    // stay as they are.
    SignalBus::Get<NotifyRewardSignal>().Invoke({this, _reward.SpriteId(), _reward.amount * (doubleReward ? 2 : 1), 1});
}

} // namespace Items
