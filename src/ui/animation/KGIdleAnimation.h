#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Prelude.h"

namespace KGInfrastructure {

// A duration of 0 turns its movement off.
struct IdleMotion {
    float scaleAmount = 1.2f;
    float scaleDuration = 1.5f; // Each way.
    float moveAmount = 0.1f; // Upwards.
    float moveDuration = 1; // Each way.
    float rotationDuration = 0; // A full turn.
};

// Keeps its node pulsing, floating and turning for as long as the node exists.
//
//     kit::Icon("ui/gift", 128).WithComponent<KGIdleAnimation>(IdleMotion{.scaleAmount = 1.1f, .moveAmount = 12})
class KGIdleAnimation : public Component {
public:
    explicit KGIdleAnimation(IdleMotion motion = {}) : _motion(motion) {}

protected:
    void Start() override;

private:
    IdleMotion _motion;
};

} // namespace KGInfrastructure
