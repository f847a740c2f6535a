#pragma once

#include "base/Geometry.h"

#include <vector>

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far the Back eases swing past their ends unless told otherwise: ten per cent.
inline constexpr float StandardOvershoot = 1.70158f;

// How far along a movement is at `time`, which runs from 0 to 1.
float Evaluate(Ease ease, float time, float overshoot = StandardOvershoot);

// A designer's own easing: points of (time, value) in rising time, joined by a smooth line that never overshoots them.
using Curve = std::vector<Base::Vec2>;

float Evaluate(const Curve& curve, float time);

} // namespace Engine
