#pragma once

#include "base/Color.h"
#include "platform/render/Surface.h"

#include <array>

namespace Platform {

// Gathers triangles for as long as the texture and the clip stay the same, and draws them in one call.
class Batch {
public:
    explicit Batch(Surface& surface) : _surface(surface) {}

    void SetClip(const PixelRect& clip);
    void SetTexture(const Texture* texture);

    // A convex polygon.
    void Add(std::span<const Vertex> polygon);

    void Flush();

private:
    Surface& _surface;
    std::vector<Vertex> _vertices;
    const Texture* _texture = nullptr;
    PixelRect _clip;
};

// Where a shape goes, and how strongly it shows.
struct Placement {
    Base::Affine toPixels;
    float alpha = 1;

    // Pixels to one of the shape's own units, along each of its axes.
    Base::Vec2 Scale() const;
    bool IsUpright() const { return toPixels.b == 0 && toPixels.c == 0; }

    Pixel Tint(Base::Color color, float coverage = 1) const;
};

// Clockwise from the top left.
std::array<Base::Vec2, 4> CornersOf(const Base::Rect& rect);

// A rectangle that shows a part of the texture.
std::array<Vertex, 4> Quad(const Base::Affine& transform, const Base::Rect& rect, const Base::Rect& uv, Pixel color);

} // namespace Platform
