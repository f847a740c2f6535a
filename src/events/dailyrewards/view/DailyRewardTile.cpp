/*
 * Draws one day of the reward cycle and pays its prize on a tap. Build lays out the card and fills
 * the scenarios that switch its marks. Initialize chooses the look and arms the button for the
 * claimable day alone. A tap then runs Claim, which disarms the tile, paints it as taken, grants
 * the prize and tells the listeners.
 */
#include "events/dailyrewards/view/DailyRewardTile.h"

#include "events/dailyrewards/DailyRewardsSignals.h"
#include "ui/home/HomeSignals.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"

namespace DailyRewards {
namespace {

constexpr Color Today = Color::Hex(0xFFE7A3);
constexpr Color Taken = Color::Hex(0xE3D9F0);

} // namespace

void DailyRewardTile::Build()
{
    SetWidth(Width);
    SetHeight(Height);
    auto glow = kit::Chip("Claim!", kit::Gain).At(Anchor::Bottom, {0, 22}).Bind(claimChip);
    auto taken = kit::Icon("ui/check", 84).At(Anchor::TopRight, {18, -18}).Bind(checkMark);
    auto locked = kit::Icon("ui/lock", 64).At(Anchor::TopRight, {16, -16}).Bind(lockMark);

    auto face = Make<Box>(kit::Framed(kit::Cream, kit::Radius::Tile))
                    .AsColumn(10)
                    .Padding(10, 16)
                    .Cover()
                    .Bind(card)
                    .With(kit::Label().FontSize(36).Bind(dayIndex), kit::RewardTile(150).Bind(rewardView));
    Add(kit::Tappable(face, glow, taken, locked).Fill().Bind(button));

    // Every scenario sets all three marks, so running one leaves nothing behind from the one
    // before.
    collectedScenario = {{{checkMark, true}, {claimChip, false}, {lockMark, false}}};
    availableScenario = {{{checkMark, false}, {claimChip, true}, {lockMark, false}}};
    lockScenario = {{{checkMark, false}, {claimChip, false}, {lockMark, true}}};
}

void DailyRewardTile::Initialize(const DailyPrizeData& data, int day, bool isCurrentData, bool isClaimed)
{
    _data = data;
    // Claimed is tested first: a day that is both current and claimed shows as taken.
    if (isClaimed)
        ShowCollected();
    else if (isCurrentData)
        ShowAvailable();
    else
        ShowLocked();

    const bool claimable = isCurrentData && !isClaimed;
    button->SetInteractable(claimable);
    button->SetOnClick(claimable ? std::function<void()>([this] { Claim(); }) : nullptr);
    rewardView->SetCurrency(data.Reward, 2);
    rewardView->RemoveTooltip();
    dayIndex->SetText(fmt::format("DAY {}", day));
}

void DailyRewardTile::Claim()
{
    // Disarmed before anything is granted, so that a second tap cannot pay the prize twice.
    button->SetInteractable(false);
    button->SetOnClick(nullptr);
    ShowCollected();
    // A copy, so that a listener that fills this tile anew cannot change what is granted and
    // reported.
    const Items::ItemState prize = _data.Reward;
    SignalBus::Get<TriggerHomeRewardsSignal>().Invoke({prize});
    prize.Use();
    SignalBus::Get<DailyRewardsCollectedSignal>().Invoke(prize);
}

void DailyRewardTile::ShowCollected()
{
    collectedScenario.Execute();
    card->SetColor(Taken);
}

void DailyRewardTile::ShowAvailable()
{
    availableScenario.Execute();
    card->SetColor(Today);
}

void DailyRewardTile::ShowLocked()
{
    lockScenario.Execute();
    card->SetColor(kit::Cream);
}

} // namespace DailyRewards
