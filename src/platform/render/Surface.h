#pragma once

#include "base/Geometry.h"
#include "platform/render/Bitmap.h"

#include <memory>
#include <span>

namespace Platform {

// With one texel to a pixel, filtering blurs whatever lies between two pixels. From this many on it stays crisp.
inline constexpr float LeastTexelsPerPixel = 1.35f;

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

struct Vertex {
    Base::Vec2 position; // In pixels.
    Pixel color;
    Base::Vec2 uv; // In fractions of the texture.
};

// A bitmap that a surface can draw from. It must not outlive that surface.
class Texture {
public:
    virtual ~Texture() = default;

    virtual void Update(int x, int y, const Bitmap& patch) = 0;
};

// Something that draws triangles, which is all that the renderer needs of a graphics card.
class Surface {
public:
    virtual ~Surface() = default;

    virtual std::unique_ptr<Texture> CreateTexture(Bitmap bitmap) = 0;

    // Three vertices make a triangle. It covers the pixels whose centres it holds with its colours, multiplied by the
    // texture if there is one. Textures are filtered bilinearly and clamped at their edges.
    virtual void DrawTriangles(std::span<const Vertex> vertices, const Texture* texture, const PixelRect& clip) = 0;
};

} // namespace Platform
