/*
 * Animates a button's scale on pointer events, with one tween at a time, so a new target replaces
 * the running one.
 */
#include "ui/widgets/KGButton.h"

#include "ui/kit/Theme.h"

namespace KGInfrastructure {

KGButton::KGButton()
{
    SetMinimumTouchSize(kit::TouchSize);
}

void KGButton::ScaleTo(float scale)
{
    // The target is relative to the resting scale: a button resting at 1.2 shrinks to 1.08 when
    // pressed.
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(*this, _originalScale * scale, animDuration).SetEase(Ease::OutQuad);
}

void KGButton::OnDisable()
{
    Button::OnDisable();
    _scaleTween.Kill();
    SetScale(_originalScale);
}

void KGButton::OnPointerDown(const PointerEvent& event)
{
    Button::OnPointerDown(event);
    if (IsInteractable())
        ScaleTo(pressedScale);
}

void KGButton::OnPointerUp(const PointerEvent& event)
{
    Button::OnPointerUp(event);
    ScaleTo(1);
}

void KGButton::OnPointerExit(const PointerEvent& event)
{
    Button::OnPointerExit(event);
    ScaleTo(1);
}

} // namespace KGInfrastructure
