/*
 * Animates the notes once Initialize has filled them in. Each Initialize ends with FadeAway, whose
 * completion destroys the note, so nobody has to remove it. Rise and FadeAway start separate
 * tweens that run together.
 */
#include "ui/notifications/view/NotificationWidgets.h"

#include "framework/utils/KGFormatUtils.h"
#include "ui/helpers/KGSceneObjectExtensions.h"
#include "ui/kit/Kit.h"

#include <limits>

namespace KGInfrastructure {
namespace {

constexpr float ToastStartScale = 0.7f;
constexpr Color LossColor{1, 0, 0, 1};

} // namespace

Tween NotificationWidget::Rise()
{
    // Smaller y is higher: from y 300 with a yMovement of 120 the note ends at 180. The target is
    // worked out from the position at the time of the call, so the note must be placed first.
    return Tweens::Move(*this, Position() - Vec2{0, _configuration.yMovement}, _configuration.duration);
}

void NotificationWidget::FadeAway(float seconds, float delay)
{
    Tweens::Fade(*this, 0, seconds).SetEase(_configuration.FadeEaseCurve).SetDelay(delay).OnComplete([this] {
        Destroy();
    });
}

void MessageNotification::Build()
{
    Add(kit::Toast().Bind(text));
    SetScale(ToastStartScale);
}

void MessageNotification::Initialize(std::string_view message, Color color)
{
    text->SetText(message);
    text->SetColor(color);
    Tweens::Scale(*this, 1, _configuration.scaleDuration).SetEase(Ease::OutSine);
    Rise().SetEase(Ease::OutSine);
    FadeAway(_configuration.duration);
}

void RewardNotification::Build()
{
    Add(kit::Row(kit::Icon(104).Bind(icon), kit::Heading().FontSize(64).Bind(amountText)).Spacing(8));
}

void RewardNotification::Initialize(const Node& source, GameSprite spriteIcon, double amount, float scale)
{
    const bool isGain = amount > std::numeric_limits<float>::denorm_min();
    amountText->SetText((isGain ? "x" : "-") + KGFormatUtils::FormatCurrency(amount, 1));
    amountText->SetColor(amount > 0 ? White : LossColor);
    TrySetSprite(icon, spriteIcon);

    SetScreenPosition(source.ScreenPosition());
    SetScale(scale);
    Rise().SetEase(_configuration.MoveEaseCurve);
    FadeAway(_configuration.duration);
}

void GeneralNotification::Build()
{
    Add(kit::Row(kit::Icon(88).Bind(icon), kit::InkHeading().Bind(text)).Spacing(8));
}

void GeneralNotification::Initialize(const Node& source, Sprite sprite, std::string_view generalText, Color textColor)
{
    text->SetText(generalText);
    text->SetColor(textColor);
    // An empty sprite leaves the icon out, and the row shows just the text.
    icon->SetActive(TrySetSprite(icon, sprite));

    SetScreenPosition(source.ScreenPosition());
    SetScale(0);
    Tweens::Scale(*this, 1, _configuration.scaleDuration).SetEase(Ease::InSine);
    // The fade waits until the note has grown: with a scaleDuration of 0.4 it grows for 0.4
    // seconds, fades for 0.2 and is gone after 0.6.
    FadeAway(_configuration.scaleDuration / 2, _configuration.scaleDuration);
}

} // namespace KGInfrastructure
