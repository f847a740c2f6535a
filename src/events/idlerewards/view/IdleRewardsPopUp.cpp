/*
 * Shows the time and rewards that have piled up, and raises the claim signal. Initialize keeps the
 * arguments, draws once and starts Refresh, which calls Redraw each second until the pop-up
 * closes. Each Redraw asks the service for the rewards, which also sets what a claim will pay, so
 * the player gets the amounts last drawn.
 */
#include "events/idlerewards/view/IdleRewardsPopUp.h"

#include "events/idlerewards/IdleRewardsSignals.h"
#include "events/idlerewards/view/IdleRewardContainer.h"
#include "events/promotions/PromotionsService.h"
#include "items/view/SquareItemRewardWidget.h"
#include "ui/kit/Kit.h"

#include <algorithm>

namespace IdleRewards {
namespace {

using Items::ItemState;
using Items::ItemType;

constexpr float SquareSize = 150;

std::string Clock(int seconds)
{
    // 3725 seconds read "01:02:05". Hours do not roll over into days: 90000 seconds read
    // "25:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

} // namespace

void IdleRewardsPopUp::Build()
{
    auto doubled = kit::PrimaryButton("Claim x2")
                       .Width(380)
                       .Bind(claimX2Button)
                       .With(kit::Icon("ui/lock", 56).Bind(lockX2), kit::Icon("ui/crown", 56).Bind(unlockX2));
    Add(kit::Dialog("Idle Rewards", kit::CloseButton().Bind(closeButton),
        kit::Row(kit::Icon(GameSprite::IdleRewardsBadge, 150), kit::Note().FillWidth().Bind(maxIdleDurationText))
            .Spacing(24)
            .FillWidth(),
        kit::Row(Make<IdleRewardContainer>().Bind(goldPerHour), Make<IdleRewardContainer>().Bind(expPerHour))
            .Spacing(24),
        kit::Hollow(kit::Row(kit::Icon("ui/clock", 64), kit::InkNumber().FontSize(56).Bind(totalTimeText)).Spacing(16),
            kit::ProgressBar(kit::BarColor::Progress, 40).Bind(totalTimeBar),
            kit::Grid(5).Spacing(16, 40).AlignLastRow().Padding({0, 8, 0, 40}).Bind(extraRewardsContent))
            .Spacing(16),
        kit::Row(kit::BuyButton("Claim").Width(320).Bind(claimButton), doubled).Spacing(32))
            .Spacing(32));
}

void IdleRewardsPopUp::Initialize(const IdleRewardsPopUpArgs& args)
{
    _args = args;
    claimButton->SetOnClick([this] { Claim(); });
    claimX2Button->SetOnClick([this] { ClaimX2(); });
    Redraw();
    // A repeated Initialize must not start a second loop beside the one that is running.
    if (!_refreshing)
        Refresh().Forget();
}

void IdleRewardsPopUp::Redraw()
{
    const int max = _args.MaxDuration;
    maxIdleDurationText->SetText(
        "Your maximum collecting time: " + Clock(max) + "\nThe higher VIP level, the longer collection time.");
    const int seconds = _args.GetTotalSeconds();
    // More than a read: the service keeps this list as the next payment.
    const std::vector<ItemState> rewards = _args.GetRewards(seconds);
    goldPerHour->Initialize(ItemState::CreateItem(ItemType::Gold, _args.GoldPerHour));
    expPerHour->Initialize(ItemState::CreateItem(ItemType::Exp, _args.ExpPerHour));
    totalTimeText->SetText(Clock(seconds));
    // Without a cap to divide by, the bar shows as full.
    totalTimeBar->SetValue(max > 0 ? float(seconds) / float(max) : 1);

    extraRewardsContent->DestroyChildren();
    _squares.clear();
    for (const ItemState& reward : rewards) {
        // Matched by type alone, whatever the rarity or amount.
        const bool bonus = std::ranges::count(_args.BonusTypes, reward.Type) > 0;
        _squares.emplace_back(
            extraRewardsContent->Add(Make<Items::SquareItemRewardWidget>(SquareSize)).Initialize(reward, bonus));
    }
    // With no function to ask, the player counts as not premium and sees the lock.
    const bool premium = _args.IsPremium && _args.IsPremium();
    lockX2->SetActive(!premium);
    unlockX2->SetActive(premium);
}

Task<> IdleRewardsPopUp::Refresh()
{
    _refreshing = true;
    while (!_closed) {
        co_await Delay(1);
        // Tested again because the pop-up may have been closed during the delay; while it is
        // inactive, the loop runs on without drawing.
        if (!_closed && IsActive())
            Redraw();
    }
}

void IdleRewardsPopUp::Claim()
{
    // No squares means that no rewards have been drawn, so there is nothing to claim.
    if (_squares.empty())
        return;
    SignalBus::Get<ClaimIdleRewardsSignal>().Invoke({false});
    CloseSync();
}

// Premium is asked for again at the tap, since the lock on the button may be up to a second old.
// If the player buys it from the offer, the next Redraw swaps the lock for the crown.
void IdleRewardsPopUp::ClaimX2()
{
    if (_squares.empty())
        return;
    // Without premium the offer of it comes over this pop-up, which stays open behind it.
    if (!_args.IsPremium || !_args.IsPremium()) {
        ServiceLocator::Get<Promotions::PromotionsService>().OpenPremiumOfferPopUp();
        return;
    }
    SignalBus::Get<ClaimIdleRewardsSignal>().Invoke({true});
    CloseSync();
}

void IdleRewardsPopUp::Close()
{
    // Both ways of closing set the flag, as it is what ends the Refresh loop.
    _closed = true;
    IPopUp::Close();
}

void IdleRewardsPopUp::CloseSync()
{
    _closed = true;
    IPopUp::CloseSync();
}

} // namespace IdleRewards
