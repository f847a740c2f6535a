#pragma once

#include "base/Color.h"
#include "engine/tasks/Task.h"
#include "engine/tweens/Easing.h"

#include <functional>

namespace Engine {

class Graphic;
class Node;

namespace Detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };

// A handle to an animation. The animation starts by itself in the next tween phase of the loop, from the value that
// its target has then, and dies with its owner; dropping the handle does not stop it. The default ease is OutQuad.
//
//     Tweens::Scale(*panel, 1, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Reveal(); });
//     co_await Tweens::Fade(*panel, 0, 0.2f);
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease, float overshoot = StandardOvershoot) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;

    // Each way of a yoyo counts as one loop. A sequence can only restart.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

    // At most one of the two is called, and neither when the owner dies.
    Tween OnComplete(std::function<void()> action) const;
    Tween OnKill(std::function<void()> action) const;

    // For a sequence: add a step after all that it holds, or beside the step that was appended last.
    Tween Append(const Tween& step) const;
    Tween Join(const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> action) const;

    // These two also take an empty handle.
    bool IsActive() const;
    void Kill() const;

    // Awaiting gives true when the tween ran to its end, false when it was killed or its owner died.
    class Awaiter;
    Awaiter operator co_await() const;
    Awaiter WithCancellation(CancellationToken token) const;

private:
    Detail::TweenState& State() const;

    std::shared_ptr<Detail::TweenState> _state;
};

class Tween::Awaiter final : public Detail::Suspension {
public:
    Awaiter(Tween tween, CancellationToken token) : Suspension(std::move(token)), _tween(std::move(tween)) {}

    bool await_resume();

private:
    bool Arm() override;

    Tween _tween;
    Hook _ended;
};

Task<> ToTask(Tween tween);

namespace Tweens {

// The node is the owner of each of these.
Tween Move(Node& node, Base::Vec2 position, float seconds);
Tween MoveOnScreen(Node& node, Base::Vec2 screenPosition, float seconds);
Tween Scale(Node& node, Base::Vec2 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
Tween Rotate(Node& node, float degrees, float seconds);
Tween Fade(Node& node, float alpha, float seconds);
Tween Tint(Graphic& graphic, Base::Color color, float seconds);

Tween Value(const Owner& owner, double from, double to, float seconds, std::function<void(double)> apply);
Tween DelayedCall(const Owner& owner, float seconds, std::function<void()> action);
Tween Sequence(const Owner& owner);

void KillAll(const Owner& owner);

// The frame loop's tween phase.
void Advance(float seconds);

} // namespace Tweens

} // namespace Engine
