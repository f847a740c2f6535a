/*
 * Shows one chest as collectable, out of reach or collected. Initialize picks the state, and each
 * state sets the marks and replaces the button's tap action, so that a tap either collects or
 * shows the contents. Collect grants the reward, signals it and then turns the view to collected.
 */
#include "ui/progressbars/view/KGMilestoneView.h"

#include "ui/helpers/KGSceneObjectExtensions.h"
#include "ui/kit/Kit.h"
#include "ui/notifications/NotificationSignals.h"
#include "ui/progressbars/ProgressBarSignals.h"

namespace KGInfrastructure {
namespace {

constexpr float RewardNoteScale = 0.7f;

} // namespace

void KGMilestoneView::Build()
{
    SetWidth(_chestSize);
    SetHeight(_chestSize);
    Add(kit::Rays(_chestSize * 2.1f).Bind(glow));
    // A chest stands low in its picture, with room above for the open lid.
    Add(kit::Tappable(kit::Icon(_chestSize).At(Anchor::Center, {0, -_chestSize / 10}).Bind(rewardImage),
        kit::Icon("ui/check", 64).At(Anchor::BottomRight, {12, -8}).Bind(collectedMark), kit::RedDot().Bind(redDot))
            .Fill()
            .Bind(collectButton));
    Add(kit::Label().Size(Extent::Natural(), 48).At(Anchor::Center, {0, 80}).Bind(pointsText));
}

KGMilestoneView& KGMilestoneView::Initialize(KGMilestoneData data, bool isCollected, bool availableToCollect)
{
    _data = std::move(data);
    TrySetSprite(rewardImage, _data.UncollectedSpriteId);
    TrySetText(pointsText, _data.Points);
    // This test comes first because a collected milestone usually has its points reached too, and
    // would otherwise be offered again.
    if (isCollected)
        MarkAsCollected();
    else if (availableToCollect)
        EnableCollect();
    else
        DisableCollect();
    return *this;
}

void KGMilestoneView::EnableCollect()
{
    ShowState(true);
    collectButton->SetOnClick([this] { Collect(); });
}

void KGMilestoneView::DisableCollect()
{
    ShowState(false);
    collectButton->SetOnClick([this] { ShowContents(); });
}

void KGMilestoneView::MarkAsCollected()
{
    // This has to precede the check mark, since ShowState hides it. It also replaces the
    // collecting tap, so the reward can't be taken twice from this view.
    DisableCollect();
    collectedMark->SetActive(true);
    TrySetSprite(rewardImage, _data.CollectedSpriteId);
}

void KGMilestoneView::ShowState(bool collectable)
{
    redDot->SetActive(collectable);
    glow->SetActive(collectable);
    collectedMark->SetActive(false);
}

void KGMilestoneView::ShowContents() const
{
    // Indexes start at 0, so the chest with index 0 is titled "Milestone Chest 1".
    SignalBus::Get<ShowRewardsTooltipSignal>().Invoke(
        {fmt::format("Milestone Chest {}", _data.Index + 1), _data.UncollectedSpriteId, {_data.Reward}});
}

void KGMilestoneView::Collect()
{
    // The reward comes before the signal, because ProgressBarService answers the signal by asking
    // for the state to be replicated.
    _data.Reward.Use();
    SignalBus::Get<KGMilestoneCollectedSignal>().Invoke(_data);
    SignalBus::Get<NotifyRewardSignal>().Invoke(
        {rewardImage, _data.Reward.SpriteId(), _data.Reward.amount, RewardNoteScale});
    // A listener may have drawn the bar afresh.
    if (IsAlive())
        MarkAsCollected();
}

} // namespace KGInfrastructure
