#pragma once

#include "engine/tweens/Tween.h"
#include "ui/View.h"

namespace KGInfrastructure {

// Slides its children between the place that the layout gives it and a hidden one.
//
//     Make<KGShowHideAnimationItem>(Vec2{0, 400}, 0.4f).With(kit::PrimaryButton("Start"))
class KGShowHideAnimationItem : public Node {
public:
    KGShowHideAnimationItem(Vec2 hiddenOffset, float animationDuration, Ease inEase = Ease::InBounce,
        Ease outEase = Ease::OutBounce)
        : _hiddenOffset(hiddenOffset), _animationDuration(animationDuration), _inEase(inEase), _outEase(outEase)
    {
    }

    // Each starts from the opposite end, wherever the item is, and ends a slide that is still running.
    Task<> Show(bool immediate) { return Slide(_hiddenOffset, {}, _inEase, immediate); }
    Task<> Hide(bool immediate) { return Slide({}, _hiddenOffset, _outEase, immediate); }

private:
    Task<> Slide(Vec2 from, Vec2 to, Ease ease, bool immediate);

    Vec2 _hiddenOffset;
    float _animationDuration;
    Ease _inEase;
    Ease _outEase;
    Tween _slide;
};

} // namespace KGInfrastructure
