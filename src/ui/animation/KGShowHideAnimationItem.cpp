/*
 * Runs one slide at a time, killing the previous tween before it moves the node and awaiting the
 * new one.
 */
#include "ui/animation/KGShowHideAnimationItem.h"

namespace KGInfrastructure {

Task<> KGShowHideAnimationItem::Slide(Vec2 from, Vec2 to, Ease ease, bool immediate)
{
    _slide.Kill();
    SetPosition(immediate ? to : from);
    if (immediate)
        co_return;
    _slide = Tweens::Move(*this, to, _animationDuration).SetEase(ease);
    co_await _slide;
}

} // namespace KGInfrastructure
