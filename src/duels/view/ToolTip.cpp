/*
 * Turns one event of a duel into a label that rises and fades. Each Initialize method picks the
 * text, the scale and the colour and hands them to Show, which fills in the text node, shifts the
 * whole node sideways at random and starts two tweens. The end of the fade destroys the node, so
 * it takes one Initialize call on a new node and needs no removal by the caller.
 */
#include "duels/view/ToolTip.h"

#include "engine/tweens/Tween.h"
#include "framework/random/KGRandomService.h"
#include "framework/services/ServiceLocator.h"
#include "framework/utils/KGFormatUtils.h"
#include "ui/kit/Kit.h"

#include <cmath>

namespace Duels {
namespace {

using KGFormatUtils::FormatCurrency;

constexpr Color Yellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color Orange{1, 0.6470588f, 0, 1};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color LightBlue{0.5142844f, 0.7229764f, 0.8584906f, 1};
constexpr Color Magenta{1, 0, 1, 1};
constexpr Color PlayerTime{0.1f, 1, 0.1f, 1};

} // namespace

Element<ToolTip> ToolTip::Make()
{
    return Engine::Make<ToolTip>().Size(Extent::Fill(), 100).At(Anchor::Center);
}

void ToolTip::Build()
{
    Add(kit::Number().Bind(damageText).At(Anchor::Center));
    SetInputEnabled(false);
}

void ToolTip::InitializeBasicDamage(double damage, DuelDamageMultiplierType multiplierType, float parentWidth)
{
    const float scale = multiplierType == DuelDamageMultiplierType::X3 ? 2.0f
        : multiplierType == DuelDamageMultiplierType::X2               ? 1.5f
                                                                       : 1.0f;
    const Color color = multiplierType == DuelDamageMultiplierType::X3 ? Red
        : multiplierType == DuelDamageMultiplierType::X2               ? Orange
                                                                       : Yellow;
    // The fraction goes before formatting, so 12.9 is passed on as 12. The other methods hand
    // their amount over uncut.
    Show(FormatCurrency(std::trunc(damage), 1), scale, color, parentWidth);
}

void ToolTip::InitializeMissDamage(float parentWidth)
{
    Show("Miss", 1, Grey, parentWidth);
}

void ToolTip::InitializeHealing(double health, float parentWidth)
{
    Show(FormatCurrency(health, 1), 1, Green, parentWidth);
}

void ToolTip::InitializeSkillDamage(double damage, float parentWidth)
{
    Show(FormatCurrency(damage, 1), 1, LightBlue, parentWidth);
}

void ToolTip::InitializeReflectDamage(double damage, float parentWidth)
{
    Show(FormatCurrency(damage, 1), 1, Magenta, parentWidth);
}

void ToolTip::InitializeManaReduce(double amount, float parentWidth)
{
    Show("-" + FormatCurrency(amount, 1), 1, Red, parentWidth);
}

void ToolTip::InitializeManaIncrease(double amount, float parentWidth)
{
    Show("+" + FormatCurrency(amount, 1), 1, LightBlue, parentWidth);
}

void ToolTip::InitializeTimeAdded(int amount, bool isEnemy, float parentWidth)
{
    Show("+" + FormatCurrency(amount, 1), 2, isEnemy ? Red : PlayerTime, parentWidth);
}

void ToolTip::Show(std::string text, float scale, Color color, float parentWidth)
{
    damageText->SetText(text);
    damageText->SetFontSize(textSize * scale);
    damageText->SetColor(color);

    auto& random = ServiceLocator::Get<KGRandomService>();
    const bool left = random.RandomBoolean();
    // A width of 300 gives a half of 150 and a draw with the bounds 0 and 149. A width below 2
    // gives 0, and skipping the draw then avoids the reversed bounds 0 and -1 and keeps the label
    // centred.
    const int half = int(parentWidth) / 2;
    const float offset = half > 0 ? float(random.RandomRange(0, half - 1)) : 0.0f;
    SetPosition({left ? -offset : offset, 0});

    // The goal reads Position, so the sideways shift must be set first or the label would drift
    // back while rising.
    Engine::Tweens::Move(*this, {Position().x, Position().y - height}, moveDuration).SetEase(Ease::Linear);
    Engine::Tweens::Fade(*this, 0, moveDuration).SetEase(Ease::Linear).OnComplete([this] { Destroy(); });
}

} // namespace Duels
