#pragma once

#include "ui/View.h"

namespace Tutorials {

// Bobs the pointing hand towards its target and back. The fingertip is the node's pivot.
class IdleHandMovement : public Component {
public:
    float amplitude = 1; // Canvas units.
    float frequency = 1; // Radians a second.
    // The hand was placed by hand in the scene, and keeps that place and tilt.
    bool externalHand = false;
    Base::Vec2 initialPosition{};

    // On the canvas. An angle of 0 bobs up and down under the target, 90 left and right of it.
    void StartMovement(Base::Vec2 position, float rotationAngle);

protected:
    void Awake() override;
    void Update() override;

private:
    float _rotationAngle = 0;
};

// Drags a finger from one place to another and again, to show how an egg goes from the holder onto the board. It hides
// itself when an egg has been dropped.
class TutorialFingerDrag : public Component {
public:
    Ref<Node> startPos;
    Ref<Node> endPos;
    float moveDuration = 1.5f;
    float delayBetweenLoops = 0.5f;
    bool loop = true;
    bool movingForward = true;

    // The time that the finger rests visibly where it arrived, before it vanishes for the rest of the pause.
    static constexpr float RestingSeconds = 0.3f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Hide();

    float timer = 0;
    float delayTimer = 0;
    bool isDelaying = false;
    bool _started = false;
};

} // namespace Tutorials
