#pragma once

#include <optional>

// Plane geometry in canvas units. The origin is at the top left and y grows downwards.
namespace Base {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const;
};

// Distances from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float amount) { return {amount, amount, amount, amount}; }

    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
    constexpr bool operator==(const Insets&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vec2 Origin() const { return {x, y}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(Vec2 point) const
    {
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
    }
    constexpr Rect Inset(Insets by) const
    {
        return {x + by.left, y + by.top, width - by.Horizontal(), height - by.Vertical()};
    }
    constexpr Rect Inset(float by) const { return Inset(Insets::All(by)); }
    constexpr bool operator==(const Rect&) const = default;

    // Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    constexpr Vec2 Apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    constexpr bool operator==(const Affine&) const = default;

    // The transform that applies `inner` first and this one second.
    constexpr Affine operator*(const Affine& inner) const
    {
        const Vec2 origin = Apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, origin.x, origin.y};
    }

    // The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;

    // None when the transform flattens the plane, as a scale of 0 does.
    std::optional<Affine> Inverse() const;
};

constexpr float Lerp(float from, float to, float amount)
{
    return from + (to - from) * amount;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float amount)
{
    return from + (to - from) * amount;
}

} // namespace Base
