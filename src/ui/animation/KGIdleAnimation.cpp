/*
 * Starts up to three endless motions on the node: a swing in scale, a swing in height and a steady
 * turn. Each runs only if its duration is above zero.
 */
#include "ui/animation/KGIdleAnimation.h"

#include "engine/scene/Node.h"
#include "engine/tweens/Tween.h"

namespace KGInfrastructure {

void KGIdleAnimation::Start()
{
    Node& node = GetNode();
    const auto swing = [](const Tween& tween) {
        tween.SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
    };

    if (_motion.scaleDuration > 0)
        swing(Tweens::Scale(node, node.Scale() * _motion.scaleAmount, _motion.scaleDuration));
    if (_motion.moveDuration > 0) {
        const float y = node.Position().y;
        // The start height is read once, so 100 with an amount of 10 swings between 100 and 90.
        // The x is read afresh at each step, so sideways moves made elsewhere survive.
        swing(Tweens::Value(node, y, y - _motion.moveAmount, _motion.moveDuration,
            [&node](double value) { node.SetPosition({node.Position().x, static_cast<float>(value)}); }));
    }
    if (_motion.rotationDuration > 0)
        Tweens::Rotate(node, -359, _motion.rotationDuration).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

} // namespace KGInfrastructure
