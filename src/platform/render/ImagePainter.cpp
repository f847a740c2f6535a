/*
 * Draws a picture as patches, the crossings of strips that each axis is divided into by itself. An
 * axis with borders is sliced in three, one without is cut where the texture repeats. Paint first
 * settles one border scale for both axes, as it affects both the choice of texture and the strips.
 * The patches are then turned into pixels, and a partly filled picture has each of them cut along
 * the moving front.
 */
#include "platform/render/ImagePainter.h"

#include "platform/render/Channels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace Platform {
namespace {

using Base::Vec2;
using Strip = ImagePainter::Strip;

// Limits the strips along one axis, and with them the work for a tiny picture repeated over a
// large area.
constexpr float MostRepeats = 256;

// One direction of a picture.
struct Axis {
    // Places are in the shape's units, while 1 in the texture is one whole picture. A texture
    // range that runs backwards mirrors the picture.
    Strip whole;
    float pictureSize = 0;
    float firstBorder = 0;
    float lastBorder = 0;

    float Borders() const { return firstBorder + lastBorder; }
    float Length() const { return whole.to - whole.from; }
    float TextureLength() const { return whole.textureTo - whole.textureFrom; }

    // How much the borders must shrink to fit.
    float Room() const { return Borders() > Length() ? Length() / Borders() : 1; }

    // The size of the picture's unit where its detail lies.
    float Zoom(float borderScale) const
    {
        // Borders show the picture's units at the border scale. Without them it is the drawn
        // length over the units shown: 200 for two repeats of a picture 50 wide gives 2. The lower
        // limit of 1 avoids a division by zero.
        return Borders() > 0 ? borderScale : Length() / std::max(std::abs(TextureLength()) * pictureSize, 1.f);
    }

    // Each axis decides alone, so a picture with borders only at the left and right still repeats
    // downwards.
    void Divide(float borderScale, std::vector<Strip>& strips) const
    {
        strips.clear();
        if (Borders() > 0)
            Slice(borderScale, strips);
        else
            Repeat(strips);
    }

    void Slice(float borderScale, std::vector<Strip>& strips) const
    {
        // The step takes the direction of the texture range, so mirrored borders also reach
        // inwards. With a picture 100 wide, a border of 10 and a range from 1 to 0, the middle
        // starts at 0.9.
        const float texel = std::copysign(1 / pictureSize, TextureLength());
        const Strip middle{whole.from + firstBorder * borderScale, whole.to - lastBorder * borderScale,
            whole.textureFrom + firstBorder * texel, whole.textureTo - lastBorder * texel};
        strips.push_back({whole.from, middle.from, whole.textureFrom, middle.textureFrom});
        strips.push_back(middle);
        strips.push_back({middle.to, whole.to, middle.textureTo, whole.textureTo});
    }

    // Cuts the texture range at whole numbers and moves each piece back to between 0 and 1. A
    // range from 0.5 to 2.25 over a length of 175 gives strips 50, 100 and 25 long, which show 0.5
    // to 1, 0 to 1 and 0 to 0.25. An empty range gives no strips, so `placeOf` never divides by
    // zero.
    void Repeat(std::vector<Strip>& strips) const
    {
        const auto [low, high] = std::minmax(whole.textureFrom, whole.textureTo);
        const auto placeOf = [&](float at) {
            return whole.from + (at - whole.textureFrom) / TextureLength() * Length();
        };
        for (float count = 0; count < MostRepeats && low < high && std::floor(low) + count < high; ++count) {
            const float tile = std::floor(low) + count;
            const float from = std::max(low, tile);
            const float to = std::min(high, tile + 1);
            strips.push_back({placeOf(from), placeOf(to), from - tile, to - tile});
        }
    }
};

// The side of a line to which `normal` points.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;

    // Positive on the kept side, and a true distance as long as the normal has length 1.
    float Depth(Vec2 other) const { return (other.x - point.x) * normal.x + (other.y - point.y) * normal.y; }
    HalfPlane Opposite() const { return {point, normal * -1}; }
    HalfPlane Moved(float distance) const { return {point + normal * distance, normal}; }

    HalfPlane InPixels(const Base::Affine& transform) const
    {
        // A normal has to go through the inverse transpose to stay at right angles to its edge
        // when the axes scale differently. Stretching x by 2 turns (1, 1) into (0.5, 1) before it
        // is brought to length 1. The determinant's sign keeps the right side under mirroring, and
        // Renderer::Draw has already turned away transforms where it is near zero.
        const auto& [a, b, c, d, tx, ty] = transform;
        const Vec2 turned = Vec2{d * normal.x - b * normal.y, a * normal.y - c * normal.x} / (a * d - b * c);
        return {transform.Apply(point), turned / turned.Length()};
    }
};

// What is left of a patch after some cuts, each of which adds a corner at most.
struct Polygon {
    // A patch starts with four corners and meets three cuts at most, one for the half and two for
    // the fade, so seven are enough.
    std::array<Vertex, 8> corners;
    std::size_t count = 0;

    std::span<Vertex> Corners() { return {corners.data(), count}; }

    void Append(const Vertex& corner)
    {
        if (count < corners.size())
            corners[count++] = corner;
    }

    // Walks round the edges, keeps the corners on the right side and adds a point wherever an edge
    // crosses the line. An empty polygon stays empty.
    Polygon Within(const HalfPlane& side) const
    {
        Polygon kept;
        for (std::size_t index = 0; index < count; ++index) {
            const Vertex& from = corners[index];
            const Vertex& to = corners[(index + 1) % count];
            const float fromDepth = side.Depth(from.position);
            const float toDepth = side.Depth(to.position);
            if (fromDepth >= 0)
                kept.Append(from);
            if ((fromDepth >= 0) != (toDepth >= 0)) {
                // Depths of 3 and -1 put the crossing at 3/4 of the edge. One depth is negative
                // and the other is not, so the divisor is never zero.
                const float amount = fromDepth / (fromDepth - toDepth);
                kept.Append({Lerp(from.position, to.position, amount), from.color, Lerp(from.uv, to.uv, amount)});
            }
        }
        return kept;
    }
};

// The edge up to which a picture is filled.
HalfPlane FillFront(const ImageCommand& image)
{
    const Base::Rect& rect = image.rect;
    const float angle = 2 * std::numbers::pi_v<float> * image.fillAmount;
    switch (image.fillMethod) {
    case FillMethod::Horizontal: return {{rect.x + rect.width * image.fillAmount, rect.y}, {-1, 0}};
    // As y runs down, this keeps what lies below the front, and the picture fills from the bottom
    // up.
    case FillMethod::Vertical: return {{rect.x, rect.Bottom() - rect.height * image.fillAmount}, {0, 1}};
    case FillMethod::Radial: break;
    }
    // The front turns clockwise from the top. At a quarter the normal points up, which leaves the
    // upper right quarter once the left half is cut away.
    return {rect.Center(), {-std::cos(angle), -std::sin(angle)}};
}

void AddFilledPart(Batch& batch, Polygon patch, const ImageCommand& image, const Base::Affine& toPixels)
{
    if (image.fillMethod == FillMethod::Radial) {
        // The front sweeps the right half and then the left.
        const HalfPlane right = HalfPlane{image.rect.Center(), {1, 0}}.InPixels(toPixels);
        // A single line can't bound more than half a turn. Past the middle the right half is
        // therefore added whole, and the front only cuts the left.
        if (image.fillAmount > 0.5f)
            batch.Add(patch.Within(right).Corners());
        patch = patch.Within(image.fillAmount > 0.5f ? right.Opposite() : right);
    }

    // The front fades out over one pixel, so that it is smooth and moves smoothly.
    const HalfPlane front = FillFront(image).InPixels(toPixels);
    batch.Add(patch.Within(front.Moved(0.5f)).Corners());
    // The band between half a pixel inside the front and half a pixel outside. Depth plus 0.5
    // falls from 1 to 0 across it, and scales all four channels because the colours are
    // premultiplied.
    Polygon fade = patch.Within(front.Moved(0.5f).Opposite()).Within(front.Moved(-0.5f));
    for (Vertex& corner : fade.Corners())
        corner.color = ToPixel(ToChannels(corner.color) * (front.Depth(corner.position) + 0.5f));
    batch.Add(fade.Corners());
}

} // namespace

void ImagePainter::Paint(const ImageCommand& image, const Placement& placement)
{
    // Written as a negation so that a fill amount that is not a number is turned away too.
    if (image.image == ImageId::None || image.rect.IsEmpty() || !(image.fillAmount > 0) || image.tint.a <= 0)
        return;
    const auto& [rect, source, slices] = std::tie(image.rect, image.source, image.slices);
    const Vec2 size = _images.SizeOf(image.image);
    const Axis across{{rect.x, rect.Right(), source.x, source.Right()}, size.x, slices.left, slices.right};
    const Axis down{{rect.y, rect.Bottom(), source.y, source.Bottom()}, size.y, slices.top, slices.bottom};

    // Cramped borders shrink alike in both directions, which keeps round corners round.
    const float borderScale = std::min(across.Room(), down.Room());
    const Vec2 scale = placement.Scale() * Vec2{across.Zoom(borderScale), down.Zoom(borderScale)};
    // The direction with more pixels to a unit of the picture decides, so a stretched picture is
    // not judged by its smaller scale.
    const Texture* texture = _textures.Get(image.image, image.grey, std::max(scale.x, scale.y));
    if (!texture)
        return;
    _batch.SetTexture(texture);

    across.Divide(borderScale, _columns);
    down.Divide(borderScale, _rows);
    const Pixel tint = placement.Tint(image.tint);
    for (const Strip& row : _rows) {
        for (const Strip& column : _columns) {
            const auto corner = [&](float x, float y, float u, float v) {
                return Vertex{placement.toPixels.Apply({x, y}), tint, {u, v}};
            };
            // Transformed before any cut, as the fade is measured in pixels.
            Polygon patch{{corner(column.from, row.from, column.textureFrom, row.textureFrom),
                              corner(column.to, row.from, column.textureTo, row.textureFrom),
                              corner(column.to, row.to, column.textureTo, row.textureTo),
                              corner(column.from, row.to, column.textureFrom, row.textureTo)},
                4};
            if (image.fillAmount < 1)
                AddFilledPart(_batch, patch, image, placement.toPixels);
            else
                _batch.Add(patch.Corners());
        }
    }
}

} // namespace Platform
