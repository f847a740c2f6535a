/*
 * Holds the geometry that needs square roots, minima or absolute values: lengths, overlaps, and
 * the bounds and inverse of a transform.
 */
#include "base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Base {

float Vec2::Length() const
{
    return std::sqrt(x * x + y * y);
}

Rect Rect::Intersection(const Rect& other) const
{
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    // Spans 0 to 10 and 20 to 30 would give 10 - 20 = -10, which becomes 0.
    return {left, top, std::max(0.0f, std::min(Right(), other.Right()) - left),
        std::max(0.0f, std::min(Bottom(), other.Bottom()) - top)};
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 center = Apply(rect.Center());
    // Absolute values make each side count in full whatever its direction: a quarter turn makes 4
    // by 2 into 2 by 4.
    const float width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const float height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {center.x - width / 2, center.y - height / 2, width, height};
}

std::optional<Affine> Affine::Inverse() const
{
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-9f)
        return std::nullopt;
    // The last two terms undo the shift: a scale of 2 with tx = 10 gives -20 / 4 = -5.
    return Affine{d / determinant, -b / determinant, -c / determinant, a / determinant, (c * ty - d * tx) / determinant,
        (b * tx - a * ty) / determinant};
}

} // namespace Base
