/*
 * Draws the prize wheel and turns it to an outcome that the service has already decided. Build
 * lays out and binds the nodes, Initialize fills them from the args, and a tap runs StartSpin,
 * which asks the service for a spin and hands the outcome to Turn. A prize's index means the same
 * place in the args, on the disc and in _rewardsImages, so their order must stay the same.
 */
#include "events/luckywheel/view/LuckyWheelPopUp.h"

#include "framework/utils/KGFormatUtils.h"
#include "ui/counters/Counters.h"
#include "ui/counters/RichTextWrapper.h"
#include "ui/kit/Kit.h"
#include "ui/network/NetworkManager.h"
#include "ui/notifications/NotificationService.h"
#include "ui/rewards/KGRewardView.h"

#include <cmath>
#include <numbers>

namespace LuckyWheel {
namespace {

// The disc is 720 - 56 = 664 across and PrizeRadius is 332 - 118 = 214. A plate of 170 centred
// there ends 299 from the middle, inside the disc's edge at 332.
constexpr float DiscSize = LuckyWheelPopUp::WheelSize - 56;
constexpr float PrizeRadius = DiscSize / 2 - 118;
constexpr float PlateSize = 170;
constexpr Color Plates[] = {Color::Hex(0xFFC629), Color::Hex(0x3AA5FF), Color::Hex(0xFF5563), Color::Hex(0x5FCF3A)};

LuckyWheelService& Service()
{
    return ServiceLocator::Get<LuckyWheelService>();
}

// Zero degrees is the top and angles grow clockwise, because y grows downwards: 0 gives {0,
// -radius} and 90 gives {radius, 0}.
Vec2 OnCircle(float degrees, float radius)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {radius * std::sin(radians), -radius * std::cos(radians)};
}

} // namespace

void LuckyWheelPopUp::Build()
{
    Add(kit::Dialog("Lucky Wheel", kit::CloseButton().Bind(closeButton),
        StatCounter(TextID::PlayerRedCrystals, GameSprite::RedCrystal), Wheel(),
        kit::BuyButton("Spin").Width(420).Bind(_spinButton).With(kit::Price().Bind(_spinCost)))
            .Spacing(32));
}

Element<Node> LuckyWheelPopUp::Wheel()
{
    // Only the disc is bound as _spinner. The rim, hub and pointer are its siblings, not its
    // children, so they stay still while it turns.
    auto rim = Make<Box>(kit::Framed(kit::Gold, kit::Radius::Round)).Size(WheelSize).At(Anchor::Center);
    auto disc = kit::Stack(Make<Box>(kit::Framed(kit::Cream, kit::Radius::Round)).Cover())
                    .Size(DiscSize)
                    .At(Anchor::Center)
                    .Bind(_spinner);
    auto hub = Make<Box>(kit::Framed(kit::Palettes::Menu.face, kit::Radius::Round))
                   .Size(120)
                   .At(Anchor::Center)
                   .With(kit::Icon("ui/star", 80).At(Anchor::Center));
    auto pointer = kit::Icon("ui/down", 120).At(Anchor::Top, {0, -52});
    return kit::Stack(rim, disc, hub, pointer).Size(WheelSize);
}

void LuckyWheelPopUp::Initialize(const DailySpinPopUpArgs& args)
{
    _args = args;
    _spinCost->SetTextWithCurrency(Items::ItemType::RedCrystal, "", "", args.Cost, true, 2);
    _spinner->SetRotation(0);
    _spinButton->SetOnClick([this] { StartSpin(); });
    AddSegments();
}

void LuckyWheelPopUp::AddSegments()
{
    _rewardsImages.clear();
    _amountTexts.clear();
    // The smaller number bounds the loop, so a stated amount above the list's size cannot read
    // past its end. Without prizes, max keeps the division from being by zero.
    const int count = std::min(_args.AmountOfPrizes, int(_args.Prizes.size()));
    const float segment = 360.0f / float(std::max(count, 1));
    for (int i = 0; i < count; ++i) {
        // With 8 prizes a segment is 45 degrees: prize 0 is centred at 0, prize 2 at 90, and the
        // line after prize 2 lies at 112.5.
        const float middle = segment * float(i);
        _spinner->Add(Make<Box>(kit::Flat(kit::Sand, 4))
                .Size(8, DiscSize / 2 - 6)
                .Pivot({0.5f, 1})
                .Rotation(middle + segment / 2)
                .At(Anchor::Center, {0, -(DiscSize / 2 - 6) / 2}));

        const Items::ItemState& prize = _args.Prizes[std::size_t(i)];
        Ref<Image> image;
        Ref<Text> amount;
        // The plate is rotated by the angle of its place, so it stands upright when the disc
        // brings it to the top.
        _spinner->Add(Make<Box>(kit::Framed(Plates[i % std::size(Plates)], kit::Radius::Round))
                .Size(PlateSize)
                .Rotation(middle)
                .At(Anchor::Center, OnCircle(middle, PrizeRadius))
                .With(kit::Icon(prize.SpriteId(), 104).At(Anchor::Center, {0, -14}).Into(image),
                    kit::Label(KGFormatUtils::FormatCurrency(prize.amount, 1))
                        .At(Anchor::Bottom, {0, -4})
                        .Into(amount)));
        _rewardsImages.push_back(image);
        _amountTexts.push_back(amount);
    }
}

void LuckyWheelPopUp::StartSpin()
{
    // Checked before the service is asked, because Spin takes the payment.
    if (_isSpinning || !NetworkManager::Instance().IsConnectionAvailable())
        return;
    std::optional<SpinOutcome> outcome = Service().Spin(_args);
    if (!outcome)
        return;
    // Locked only once a spin is paid for, so a refused one leaves the pop-up usable.
    _isSpinning = true;
    closeButton->SetInteractable(false);
    const int angle = SpinAngle(_args.AmountOfPrizes, outcome->Index, _args.SpinDuration);
    Turn(*outcome, angle, float(_args.SpinDuration)).Forget();
}

// The outcome is taken by value, since StartSpin returns and drops its own while the wheel still
// turns.
Task<> LuckyWheelPopUp::Turn(SpinOutcome outcome, int angle, float seconds)
{
    const ScopeGuard release(
        [outcome] { RichTextWrapper::RemoveSilentSource(outcome.Prize.Type, outcome.Key, 0, nullptr); });
    // SpinAngle is not told where the last turn stopped, so each turn starts from 0.
    _spinner->SetRotation(0);
    co_await Tweens::Rotate(*_spinner, float(angle), seconds).SetEase(Ease::OutCubic);

    ServiceLocator::Get<NotificationService>().NotifyReward(_rewardsImages.at(std::size_t(outcome.Index)),
        outcome.Prize.SpriteId(), outcome.Prize.amount);
    closeButton->SetInteractable(true);
    _isSpinning = false;
}

} // namespace LuckyWheel
