/*
 * Draws one adventure as a card and turns its single button into a start, cancel or claim request.
 * Build lays the card out, Initialize fills in what stays fixed and subscribes to the tick, and
 * UpdateData then rewrites the button, bar and timer text. UpdateData and the tap handler both
 * take the state from EndTime: no end means not started, an end still ahead means running, and an
 * end reached means ready to collect. The tile changes no player data itself; it raises signals
 * that carry the adventure's id.
 */
#include "events/pirate/view/PirateAdventureTile.h"

#include "events/pirate/PirateService.h"
#include "framework/time/WorldTimeService.h"
#include "framework/time/WorldTimeSignals.h"
#include "framework/utils/TimeFormatUtils.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"
#include "ui/sprites/SpritesService.h"

namespace Pirate::Widgets {
namespace {

constexpr float AdventurePictureSize = 150;
constexpr float ButtonWidth = 250;

// Finished adventures count too while they still have an entry, so a pirate is not free again
// until the entry is gone.
int RunningAdventures(const PirateNamespace& pirates)
{
    return int(pirates.ActiveAdventures.size());
}

} // namespace

void PirateAdventureTile::Build()
{
    SetWidth(Extent::Fill());
    auto picture = Make<Box>(kit::Glossy(kit::Palettes::Secondary, kit::Radius::Field))
                       .Size(AdventurePictureSize)
                       .With(kit::Icon(AdventurePictureSize - 16).At(Anchor::Center).Bind(image));
    auto timer = kit::Column(kit::ProgressBar(kit::BarColor::Progress, 30).Bind(timerSlider),
        kit::Note().Bind(timeLeftText).Wrap())
                     .Spacing(6)
                     .FillWidth();
    auto figures = kit::Column(kit::InkHeading().FontSize(40).Wrap().Align(Anchor::Left).Bind(nameText),
        kit::InkAmount(34).Bind(reward), timer)
                       .Align(Anchor::Left)
                       .Spacing(8)
                       .FillWidth();
    auto button = kit::PrimaryButton("Explore")
                      .FontSize(38)
                      .AsColumn(0)
                      .Padding({12, 8, 12, 6 + kit::Lip})
                      .With(kit::Icon("ui/scroll", 56).Bind(actionIcon));
    Add(kit::Panel(picture, figures, button.Size(ButtonWidth, 150).Bind(actionButton)).AsRow(24).Padding(20));
}

void PirateAdventureTile::Initialize(const PirateAdventureConfigData& data)
{
    _data = data;
    SetName(fmt::format("Adventure{}", data.Id));
    image->SetSprite(SpritesService::GetSprite(data.SpriteId));
    nameText->SetText(data.Name);
    reward->SetTextWithCurrency(data.Reward.Type, "Reward: ", "", data.Reward.Amount(), false, 2);
    actionButton->SetOnClick([this] { OnActionClicked(); });

    auto& ticks = SignalBus::Get<TickSignal>();
    // Initialize can run again on the same tile, so an earlier subscription is dropped first;
    // otherwise UpdateData could run twice a tick.
    ticks.Unsubscribe(this, &PirateAdventureTile::UpdateData);
    ticks.Subscribe(this, &PirateAdventureTile::UpdateData);
    // Fills the changing parts at once instead of leaving them blank until the next tick.
    UpdateData(ServiceLocator::Get<WorldTimeService>().GetServerTimestamp());
}

std::optional<std::int64_t> PirateAdventureTile::EndTime() const
{
    const auto& adventures = ServiceLocator::Get<PirateService>().Data().ActiveAdventures;
    if (const std::int64_t* end = adventures.Find(_data.Id))
        return *end;
    return std::nullopt;
}

void PirateAdventureTile::UpdateData(std::int64_t serverTime)
{
    const auto* service = ServiceLocator::Find<PirateService>();
    // Must come before Data and EndTime, which need the service and its player. Without them the
    // card keeps its last look.
    if (!service || !service->Player())
        return;
    const PirateNamespace& pirates = service->Data();
    if (const std::optional<std::int64_t> end = EndTime()) {
        // The idle branch below may have disabled the button when no pirate was free, so it is
        // enabled again here.
        actionButton->SetInteractable(true);
        if (serverTime < *end) {
            // The duration is in seconds and the clock in milliseconds. The floor of 1 keeps a
            // zero duration from dividing by zero.
            const double length = std::max(1.0, _data.Duration * 1000.0);
            actionIcon->SetSprite(Sprite::Named("ui/close"));
            actionButton->SetLabel("Cancel");
            // With a duration of 3600, length is 3,600,000; 900,000 ms left gives 1 - 0.25 = 0.75.
            // The clamp covers an end further away than the length, which would give a negative
            // share.
            timerSlider->SetValue(float(std::clamp(1 - double(*end - serverTime) / length, 0.0, 1.0)));
            timeLeftText->SetText(TimeFormatUtils::GetFactoryTimerFormat((*end - serverTime) / 1000));
        } else {
            actionIcon->SetSprite(Sprite::Named("ui/gift"));
            actionButton->SetLabel("Collect");
            timerSlider->SetValue(1);
            timeLeftText->SetText("Completed");
        }
        return;
    }
    actionButton->SetInteractable(pirates.TotalWorkers - RunningAdventures(pirates) > 0);
    timerSlider->SetValue(0);
    actionIcon->SetSprite(Sprite::Named("ui/scroll"));
    actionButton->SetLabel("Explore");
    timeLeftText->SetText(_data.Description);
}

void PirateAdventureTile::OnActionClicked()
{
    // The state is worked out anew at the tap, not taken from the label, which dates from the last
    // update. A tap on Cancel that lands at or after the end therefore claims.
    const std::int64_t now = ServiceLocator::Get<WorldTimeService>().GetServerTimestamp();
    if (const std::optional<std::int64_t> end = EndTime()) {
        if (now < *end)
            SignalBus::Get<PirateAdventureCanceledSignal>().Invoke(_data.Id);
        else
            SignalBus::Get<PirateAdventureClaimedSignal>().Invoke(_data.Id);
    } else {
        SignalBus::Get<PirateAdventureStartedSignal>().Invoke(_data.Id);
    }
}

} // namespace Pirate::Widgets
