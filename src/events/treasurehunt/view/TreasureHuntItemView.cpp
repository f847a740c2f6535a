/*
 * Draws one slot of the board and reports taps on it. A tap changes nothing here: it raises
 * TreasureHuntClickedSignal with the values that Initialize stored, and the chest opens when
 * TreasureHuntCollectedSignal is raised under the slot's number. Build must have run before
 * Initialize, which writes to the bound nodes.
 */
#include "events/treasurehunt/view/TreasureHuntItemView.h"

#include "events/treasurehunt/TreasureHuntSignals.h"
#include "ui/kit/Kit.h"
#include "ui/notifications/NotificationSignals.h"
#include "ui/rewards/KGRewardView.h"

namespace TreasureHunt {

void TreasureHuntItemView::Build()
{
    SetWidth(_size);
    SetHeight(_size);
    const float chest = _size * 0.5f;
    // The text shrinks with the slot down to 30: a slot of 276 gets 44.16, one of 159.2 would get
    // about 25.5 and so gets 30.
    const float font = std::max(30.0f, _size * 0.16f);
    auto face = Make<Box>(kit::Framed(kit::Sand, kit::Radius::Tile)).Cover();
    auto glow = kit::Stack(kit::Rays(_size * 1.1f)).Cover().Bind(glowTreasure);
    // Both chests lie on the same spot, and ShowCollected leaves one of them visible.
    auto pictures = kit::Stack(kit::Icon(GameSprite::TreasureHuntClosedChest, chest).Bind(uncollectedTreasure),
        kit::Icon(GameSprite::TreasureHuntOpenChest, chest).Bind(collectedTreasure))
                        .Size(chest)
                        .At(Anchor::Center, {0, -_size * 0.04f});
    auto sparkle = kit::Icon("ui/sparkle", chest * 0.7f).At(Anchor::TopLeft, {8, 8}).Bind(openChestParticle);
    auto reward = kit::InkAmount(font).At(Anchor::Top, {0, 8}).Bind(treasureReward);
    auto price = kit::Price(font).At(Anchor::Bottom, {0, -8}).Bind(keysRequireView);
    Add(kit::Tappable(face, glow, pictures, sparkle, reward, price).Fill().Bind(collectButton));
}

void TreasureHuntItemView::Initialize(int slot, int chest, bool collected, int keysRequire,
    const Items::ItemState& reward)
{
    SignalBus::Get<TreasureHuntCollectedSignal>().Subscribe(slot, this, &TreasureHuntItemView::OnCollected);
    _treasureIndex = slot;
    _rewardIndex = chest;
    _keysRequire = keysRequire;
    _reward = reward;
    keysRequireView->SetCurrency(Items::ItemType::TreasureKey, keysRequire, 0);
    treasureReward->SetCurrency(reward, 2);
    treasureReward->RemoveTooltip();
    ShowCollected(collected);
    // The sparkle is for a chest opened while the board is on screen, so one that was dealt as
    // open goes without.
    openChestParticle->SetActive(false);
    // The members are read at the time of the tap. Neither the keys nor the chest's state is
    // checked here; that is left to whoever receives the signal.
    collectButton->SetOnClick([this] {
        SignalBus::Get<TreasureHuntClickedSignal>().Invoke({_rewardIndex, _treasureIndex, _keysRequire, _reward});
    });
}

void TreasureHuntItemView::ShowCollected(bool collected)
{
    uncollectedTreasure->SetActive(!collected);
    keysRequireView->SetActive(!collected);
    collectedTreasure->SetActive(collected);
    glowTreasure->SetActive(collected);
}

void TreasureHuntItemView::OnCollected()
{
    ShowCollected(true);
    openChestParticle->SetActive(true);
    SignalBus::Get<NotifyRewardSignal>().Invoke({Ref<Node>(*this), _reward.SpriteId(), _reward.amount, 0.825f});
}

} // namespace TreasureHunt
