/*
 * Turns a time from 0 to 1 into how far a movement has come, by a named ease or along a curve of
 * points. A named ease is split by arithmetic into a family and a direction, so each family needs
 * only one formula. A curve is a cubic between neighbouring points, with tangents taken from the
 * slopes on both sides.
 */
#include "engine/tweens/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// The enumeration lists each family as In, Out, InOut, and the last two are derived from the first.
enum class Family { Sine, Quad, Cubic, Back, Bounce };

float BounceOut(float t)
{
    // The arcs are one parabola, shifted so that they meet at 1: at t = 1 / 2.75 the first gives
    // 7.5625 / 7.5625 = 1 and the second 0.25 + 0.75 = 1.
    const auto arc = [t](float top, float height) { return 7.5625f * (t - top / 2.75f) * (t - top / 2.75f) + height; };
    if (t < 1 / 2.75f)
        return arc(0, 0);
    if (t < 2 / 2.75f)
        return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot)
{
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

float Slope(const Curve& curve, std::size_t from)
{
    const Base::Vec2 step = curve[from + 1] - curve[from];
    return step.x > 0 ? step.y / step.x : 0;
}

// The harmonic mean of the neighbouring slopes keeps the line between its points.
float Tangent(const Curve& curve, std::size_t point)
{
    // An end point has one segment, which then counts for both sides. Slopes 1 and 3 give 2 * 3 /
    // 4 = 1.5; at a peak the signs differ and the tangent is flat.
    const float before = Slope(curve, point == 0 ? 0 : point - 1);
    const float after = Slope(curve, std::min(point, curve.size() - 2));
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

float Evaluate(Ease ease, float time, float overshoot)
{
    if (ease == Ease::Linear || time <= 0 || time >= 1)
        return std::clamp(time, 0.0f, 1.0f);
    // OutCubic has index 7: 7 / 3 picks Cubic and 7 % 3 picks Out. Both enumerations must keep
    // their order for this.
    const int index = int(ease) - int(Ease::InSine);
    const auto in = [&](float t) { return EaseIn(Family(index / 3), t, overshoot); };
    switch (index % 3) {
    case 0: return in(time);
    case 1: return 1 - in(1 - time);
    default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

float Evaluate(const Curve& curve, float time)
{
    if (curve.empty())
        return time;
    const auto next = std::ranges::find_if(curve, [time](Base::Vec2 point) { return point.x > time; });
    if (next == curve.begin() || next == curve.end())
        return next == curve.begin() ? curve.front().y : curve.back().y;

    // Point i is not later than `time` and the next one is, so span is above zero even where two
    // points share a time.
    const auto i = std::size_t(next - curve.begin()) - 1;
    const float span = curve[i + 1].x - curve[i].x;
    const float t = (time - curve[i].x) / span;
    return Base::Lerp(curve[i].y, curve[i + 1].y, t * t * (3 - 2 * t)) +
        span * t * (1 - t) * ((1 - t) * Tangent(curve, i) - t * Tangent(curve, i + 1));
}

} // namespace Engine
