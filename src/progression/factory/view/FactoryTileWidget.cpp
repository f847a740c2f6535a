/*
 * Draws one factory tile and passes its clicks to the service. Build lays out three alternative
 * button areas in one spot, Initialize fills in the fixed texts and subscribes to the tick, and
 * Redraw then shows the area that matches the status. Nothing about ownership or time is decided
 * here: Buy and Claim ask the service and redraw at once when it agrees.
 */
#include "progression/factory/view/FactoryTileWidget.h"

#include "framework/signals/FrameworkSignals.h"
#include "framework/time/WorldTimeService.h"
#include "framework/time/WorldTimeSignals.h"
#include "framework/utils/TimeFormatUtils.h"
#include "progression/factory/FactoryService.h"
#include "shell/tutorials/TutorialItem.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"
#include "ui/sprites/SpritesService.h"
#include "ui/toggles/ToggleButton.h"

#include <algorithm>
#include <cmath>

namespace Factory {
namespace {

constexpr float PictureSize = 150;
// Shared by the three buttons and the column that holds them, so a tile keeps its layout when its
// status changes.
constexpr float ButtonWidth = 250;
constexpr Color TooDear = Color::Hex(0xFF9AA5);

FactoryService& Service()
{
    return ServiceLocator::Get<FactoryService>();
}

std::int64_t Now()
{
    return ServiceLocator::Get<WorldTimeService>().GetServerTimestamp();
}

// Gives both "Build" buttons the same look. The price is bound to the member passed in, so each
// button needs its own for Initialize to fill.
Element<KGButton> PriceButton(Element<kit::FaceButton> button, Bound<KGRewardView>& price)
{
    return std::move(button)
        .FontSize(38)
        .AsColumn(0)
        .Padding({12, 4, 12, 6 + kit::Lip})
        .Size(ButtonWidth, 140)
        .With(kit::Price(42).Bind(price));
}

} // namespace

void FactoryTileWidget::Build()
{
    SetWidth(Extent::Fill());
    auto frame = Make<Box>(kit::Glossy(kit::Palettes::Secondary, kit::Radius::Field))
                     .Size(PictureSize)
                     .Padding({0, 0, 0, 8})
                     .Bind(pictureFrame)
                     .With(kit::Icon(PictureSize - 20).Bind(picture));

    auto claim = kit::BuyButton("Claim").FontSize(44).Size(ButtonWidth, 140).Bind(claimButton);
    claim->SetOnClick([this] { Claim(); });
    auto buy = PriceButton(kit::BuyButton("Build"), priceText).Bind(buyButton);
    buy->SetOnClick([this] { Buy(); });
    // The button for a price out of reach has no click handler and stays disabled. Redraw swaps
    // the whole area rather than enabling this one.
    auto tooDear = PriceButton(kit::BuyButton("Build"), inactivePriceText);
    tooDear->SetInteractable(false);

    // All three areas lie on top of each other, and only the claim area starts visible. Redraw
    // must keep exactly one of them on.
    auto actions = kit::Stack(kit::Stack(std::move(claim)).Bind(activeState),
        kit::Stack(std::move(buy)).Hidden().Bind(availableState),
        kit::Stack(std::move(tooDear)).Hidden().Bind(inactiveState));
    Add(kit::Panel(std::move(frame), Figures(), std::move(actions).Width(ButtonWidth)).AsRow(24).Padding(20));
}

Element<Node> FactoryTileWidget::Figures()
{
    auto toggle = SwitchButton().Bind(completionToggle);
    toggle->SetMinimumTouchSize(kit::TouchSize);
    auto bar =
        kit::ProgressBar(kit::BarColor::Progress, 48).Bind(timerSlider).With(kit::Label().FontSize(32).Bind(timerText));
    // The bar, bell and switch are bound together as progress, so Redraw can hide them in one step
    // for a tile that is not bought.
    auto timer = kit::Row(std::move(bar), kit::Icon("ui/bell", 56), std::move(toggle)).Spacing(12).FillWidth();
    return kit::Column(kit::InkHeading().FontSize(44).OneLine().Align(Anchor::Left).FillWidth().Bind(nameText),
        kit::InkAmount(36).Bind(rewardView), std::move(timer).Bind(progress))
        .Spacing(10)
        .Align(Anchor::Left)
        .FillWidth();
}

void FactoryTileWidget::Initialize(const FactoryTileData& tile)
{
    // The widget keeps its own copy, which later redraws and clicks use after the caller's
    // reference is gone.
    _tile = tile;
    SetName(fmt::format("FactoryTile{}", tile.Id));
    // A tutorial may point at the first tile; none does yet.
    if (tile.Id == 0 && !GetComponent<Tutorials::TutorialItem>())
        AddComponent<Tutorials::TutorialItem>(std::vector<Tutorials::TutorialItemData>{}, true);

    // The switch's id and the signal's key must be the same text, or this tile would not hear its
    // own switch.
    const std::string key = fmt::format("{}", tile.Id);
    completionToggle->SetId(key);
    // Shows the saved choice. On a first Initialize this runs before the subscription below, so it
    // can't come back through OnToggled.
    if (const FactoryTilePlayerData* bought = Service().FindBought(tile.Id))
        bought->RedMarkOnCompletion ? completionToggle->Active() : completionToggle->Disable();

    nameText->SetText(tile.Name);
    picture->SetSprite(SpritesService::GetSprite(tile.SpriteId));
    const std::string every = " every " + TimeFormatUtils::GetFactoryTimerFormat(tile.TimeToCollect);
    rewardView->SetTextWithCurrency(tile.Reward.Type, "", every, tile.Reward.amount, false, 2);
    // Prices are stored as negative amounts, so -500 is shown as 500.
    priceText->SetCurrency(tile.Price.Type, std::abs(tile.Price.amount), 2);
    inactivePriceText->SetCurrency(tile.Price.Type, std::abs(tile.Price.amount), 2);
    inactivePriceText->SetTextColor(TooDear);

    auto& toggles = SignalBus::Get<ToggleButtonActiveStatusChangedSignal>();
    // Dropping the old subscription first keeps a repeated Initialize for the same tile from
    // handling each toggle twice. The tick below is treated alike.
    toggles.Unsubscribe(key, this);
    toggles.Subscribe(key, this, &FactoryTileWidget::OnToggled);
    auto& ticks = SignalBus::Get<TickSignal>();
    ticks.Unsubscribe(this, &FactoryTileWidget::Redraw);
    ticks.Subscribe(this, &FactoryTileWidget::Redraw);
    // Sets the right state now instead of leaving the initial one up until the next tick.
    Redraw(Now());
}

void FactoryTileWidget::Redraw(std::int64_t now)
{
    FactoryService& service = Service();
    if (!service.Player())
        return;
    // Asked afresh each time, since what the player can afford may change between ticks.
    _status = service.GetStatus(_tile);
    activeState->SetActive(_status == FactoryTileStatus::Active);
    availableState->SetActive(_status == FactoryTileStatus::Available);
    inactiveState->SetActive(_status == FactoryTileStatus::Inactive);
    progress->SetActive(_status == FactoryTileStatus::Active);
    pictureFrame->SetStyle(
        kit::Glossy(_status == FactoryTileStatus::Inactive ? kit::Palettes::Disabled : kit::Palettes::Secondary,
            kit::Radius::Field));
    if (_status != FactoryTileStatus::Active)
        return;

    // An Active status means that FindBought has a record, so the pointer is not null here.
    const std::int64_t ready = service.FindBought(_tile.Id)->CollectTimestamp;
    if (now < ready) {
        // Whole seconds, rounded down. With 2500 ms left on a 60-second tile this is 2, the text
        // gets 3 and the bar stands at 1 - 2/60, about 0.97.
        const std::int64_t secondsLeft = (ready - now) / 1000;
        // At least 1, so a tile with a time of 0 doesn't divide by zero.
        const float length = float(std::max(_tile.TimeToCollect, 1));
        timerText->SetText(TimeFormatUtils::GetFactoryTimerFormat(secondsLeft + 1));
        // The clamp matters when the configured time is shorter than the wait already stored: 100
        // seconds left of 60 would give about -0.67, and shows as 0.
        timerSlider->SetValue(std::clamp(1 - float(secondsLeft) / length, 0.0f, 1.0f));
        claimButton->SetInteractable(false);
    } else {
        timerText->SetText(TimeFormatUtils::GetFactoryTimerFormat(0));
        timerSlider->SetValue(1);
        claimButton->SetInteractable(true);
    }
}

void FactoryTileWidget::Buy()
{
    // One reading of the clock serves both the purchase and the redraw, so the new timer starts
    // from the same moment.
    const std::int64_t now = Now();
    if (!Service().Buy(_tile, now))
        return;
    // A new record starts with its red mark on, and the switch has to match. The record exists by
    // now, so a toggle reported from here finds it.
    completionToggle->Active();
    Redraw(now);
}

void FactoryTileWidget::Claim()
{
    const std::int64_t now = Now();
    if (Service().Claim(_tile, now))
        Redraw(now);
}

void FactoryTileWidget::OnToggled(bool isOn)
{
    Service().SetRedMark(_tile.Id, isOn);
}

} // namespace Factory
