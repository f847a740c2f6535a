/*
 * Gathers triangles that share a clip and a texture, so that the surface gets them in one call. A
 * change of either sends off what is waiting, and the last batch needs a Flush of its own.
 */
#include "platform/render/Batch.h"

#include "platform/render/Channels.h"

#include <algorithm>

namespace Platform {

void Batch::SetClip(const PixelRect& clip)
{
    if (clip != _clip)
        Flush();
    _clip = clip;
}

void Batch::SetTexture(const Texture* texture)
{
    if (texture != _texture)
        Flush();
    _texture = texture;
}

// A fan around the first corner: corners 0 1 2 3 give triangles 0 1 2 and 0 2 3. Fewer than three
// corners add nothing.
void Batch::Add(std::span<const Vertex> polygon)
{
    for (std::size_t index = 2; index < polygon.size(); ++index)
        _vertices.insert(_vertices.end(), {polygon[0], polygon[index - 1], polygon[index]});
}

void Batch::Flush()
{
    // Rounding can leave a vertex just outside its texture, for which the window would drop the whole batch.
    for (Vertex& vertex : _vertices)
        vertex.uv = {std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(vertex.uv.y, 0.f, 1.f)};
    // An empty batch must not go on, as a surface may read the first vertex.
    if (!_vertices.empty())
        _surface.DrawTriangles(_vertices, _texture, _clip);
    _vertices.clear();
}

Base::Vec2 Placement::Scale() const
{
    return {Base::Vec2{toPixels.a, toPixels.b}.Length(), Base::Vec2{toPixels.c, toPixels.d}.Length()};
}

// Colour is premultiplied: full red at alpha 0.5 and coverage 0.5 scales both red and alpha by
// 63.75.
Pixel Placement::Tint(Base::Color color, float coverage) const
{
    return ToPixel(Channels{color.r, color.g, color.b, 1} * (std::clamp(color.a * alpha, 0.f, 1.f) * coverage * 255));
}

std::array<Base::Vec2, 4> CornersOf(const Base::Rect& rect)
{
    return {{rect.Origin(), {rect.Right(), rect.y}, {rect.Right(), rect.Bottom()}, {rect.x, rect.Bottom()}}};
}

std::array<Vertex, 4> Quad(const Base::Affine& transform, const Base::Rect& rect, const Base::Rect& uv, Pixel color)
{
    // Both rectangles list their corners in the same order, which pairs each corner with its
    // texel.
    std::array<Vertex, 4> quad;
    std::ranges::transform(CornersOf(rect), CornersOf(uv), quad.begin(),
        [&](Base::Vec2 corner, Base::Vec2 texel) { return Vertex{transform.Apply(corner), color, texel}; });
    return quad;
}

} // namespace Platform
