/*
 * Moves the tutorial's pointing hands by setting a node's screen position frame by frame. One
 * component swings around a fixed point along its tilt. The other alternates between a timed drag
 * and a pause, and reads both end nodes anew on each moving frame so that it follows them. A
 * dropped egg, or disabling, hides the drag.
 */
#include "shell/tutorials/view/IdleHandMovement.h"

#include "duels/DuelsSignals.h"
#include "engine/Runtime.h"

#include <cmath>

namespace Tutorials {
namespace {

constexpr float Radians = 3.14159265358979f / 180;

// fmod keeps the sign, so -30 stays -30 and then becomes 330; 725 becomes 5.
float WrappedDegrees(float degrees)
{
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

} // namespace

void IdleHandMovement::Awake()
{
    if (!externalHand)
        return;
    // The turn on the screen, read with the sign that StartMovement gives it, so that the hand bobs the way it tilts.
    float turn = 0;
    for (const Node* node = &GetNode(); node; node = node->Parent())
        turn += node->Rotation();
    _rotationAngle = WrappedDegrees(-turn);
    initialPosition = GetNode().ScreenPosition();
}

void IdleHandMovement::StartMovement(Base::Vec2 position, float rotationAngle)
{
    initialPosition = position;
    _rotationAngle = rotationAngle;
    GetNode().SetRotation(-rotationAngle);
}

void IdleHandMovement::Update()
{
    const float angle = _rotationAngle * Radians;
    // The canvas's y grows downwards, so "up" is negative.
    const Base::Vec2 direction{std::sin(angle), -std::cos(angle)};
    // Swings from -amplitude to amplitude around initialPosition, not from the last position, so
    // no drift builds up. At angle 90 the direction is (1, 0), a sideways bob.
    const auto offset = float(std::sin(Runtime::Current().Time() * frequency)) * amplitude;
    GetNode().SetScreenPosition({initialPosition.x + direction.x * offset, initialPosition.y + direction.y * offset});
}

void TutorialFingerDrag::OnEnable()
{
    SignalBus::Get<Duels::SlotDroppedSignal>().Subscribe(this, &TutorialFingerDrag::Hide);
    if (startPos)
        GetNode().SetScreenPosition(startPos->ScreenPosition());
    _started = true;
}

void TutorialFingerDrag::OnDisable()
{
    Hide();
}

void TutorialFingerDrag::Hide()
{
    SignalBus::Get<Duels::SlotDroppedSignal>().Unsubscribe(this, &TutorialFingerDrag::Hide);
    GetNode().SetActive(false);
}

void TutorialFingerDrag::Update()
{
    if (!_started || !startPos || !endPos)
        return;
    const float delta = DeltaTime();
    if (isDelaying) {
        delayTimer += delta;
        // With the defaults the finger shows until 0.3 s, is invisible until 0.5 s, and jumps back
        // to the start while unseen.
        GetNode().SetAlpha(delayTimer <= RestingSeconds ? 1.0f : 0.0f);
        if (delayTimer >= delayBetweenLoops) {
            GetNode().SetScreenPosition((movingForward ? startPos : endPos)->ScreenPosition());
            isDelaying = false;
            timer = 0;
            delayTimer = 0;
        }
        return;
    }
    GetNode().SetAlpha(1);
    timer += delta;
    // Clamped so that a long frame can't overshoot: 0.75 s of 1.5 gives 0.5, and 1.6 s gives 1.
    const float fraction = std::clamp(timer / moveDuration, 0.0f, 1.0f);
    const Base::Vec2 from = (movingForward ? startPos : endPos)->ScreenPosition();
    const Base::Vec2 to = (movingForward ? endPos : startPos)->ScreenPosition();
    GetNode().SetScreenPosition({from.x + fraction * (to.x - from.x), from.y + fraction * (to.y - from.y)});
    if (fraction < 1)
        return;
    if (!loop) {
        SetEnabled(false);
        return;
    }
    isDelaying = true;
    delayTimer = 0;
}

} // namespace Tutorials
