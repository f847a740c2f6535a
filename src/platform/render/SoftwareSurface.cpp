/*
 * Rasterises triangles into a bitmap in memory, row by row. `DrawTriangles` takes the vertices in
 * threes; corners are snapped to a whole-number grid, and three edge functions narrow each row to
 * a run of columns. The same edge values then weigh the corners' colours and texture positions,
 * and the run is blended over what is already there. `Clear` has to come first, as it sets the
 * size that triangles are clipped to.
 */
#include "platform/render/SoftwareSurface.h"

#include "platform/render/Channels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Platform {
namespace {

using Base::Vec2;

// Coverage is decided in whole numbers, on a grid this much finer than the pixels.
constexpr std::int64_t Subpixels = 256;
// At 1e6 pixels a coordinate is 2.56e8 grid steps and a difference at most 5.12e8, so a product
// stays near 2.6e17, well under the 9.2e18 that 64 bits hold.
constexpr float FarthestPixel = 1e6; // Beyond it their products would overflow.

class SoftwareTexture final : public Texture {
public:
    explicit SoftwareTexture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

    void Update(int x, int y, const Bitmap& patch) override
    {
        for (int row = 0; row < patch.height; ++row)
            std::copy_n(&patch.At(0, row), patch.width, &_bitmap.At(x, y + row));
    }

    Channels Sample(Vec2 uv) const
    {
        // Texel centres lie at halves, hence the 0.5: in a texture 4 wide, u = 0.5 gives 1.5,
        // midway between texels 1 and 2.
        const float x = std::clamp(uv.x * float(_bitmap.width) - 0.5f, 0.f, float(_bitmap.width - 1));
        const float y = std::clamp(uv.y * float(_bitmap.height) - 0.5f, 0.f, float(_bitmap.height - 1));
        const int column = int(x);
        const int row = int(y);
        const Pixel* upper = &_bitmap.At(column, row);
        // In the last row or column the neighbour is the texel itself, so nothing is read past the
        // bitmap.
        const Pixel* lower = row + 1 < _bitmap.height ? upper + _bitmap.width : upper;
        const int right = column + 1 < _bitmap.width ? 1 : 0;
        const auto mix = [](Channels from, Channels to, float amount) { return from + (to - from) * amount; };
        return mix(mix(ToChannels(upper[0]), ToChannels(upper[right]), x - float(column)),
            mix(ToChannels(lower[0]), ToChannels(lower[right]), x - float(column)), y - float(row));
    }

private:
    Bitmap _bitmap;
};

struct GridPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// Division in C++ rounds towards zero, and this rounds down: -7 / 4 is -1 with remainder -3, so
// the result is -2.
std::int64_t FloorDivide(std::int64_t dividend, std::int64_t positiveDivisor)
{
    return dividend / positiveDivisor - (dividend % positiveDivisor < 0 ? 1 : 0);
}

// Twice the area of the triangle that a pixel's centre makes with one edge: positive on the inner side.
struct Edge {
    Edge(GridPoint from, GridPoint to)
        : perColumn((from.y - to.y) * Subpixels),
          perRow((to.x - from.x) * Subpixels),
          atOrigin((to.x - from.x) * (Subpixels / 2 - from.y) - (to.y - from.y) * (Subpixels / 2 - from.x))
    {
    }

    std::int64_t At(std::int64_t x, std::int64_t y) const { return atOrigin + perColumn * x + perRow * y; }

    // Cuts a row's columns down to those on the inner side. A centre on the edge itself belongs to the triangle to its
    // right, or the one below.
    void Narrow(int y, std::int64_t& first, std::int64_t& end) const
    {
        // Finds where value + perColumn * x changes sign. With value -7 and perColumn 4 the first
        // column is 2, where the sum reaches 1. With 8 and -4 the end is 2, so column 2, exactly
        // on the edge, is left out.
        const std::int64_t value = At(0, y);
        if (perColumn > 0)
            first = std::max(first, -FloorDivide(value, perColumn));
        else if (perColumn < 0)
            end = std::min(end, -FloorDivide(-value, -perColumn));
        else if (value < 0 || (value == 0 && perRow < 0))
            end = first;
    }

    std::int64_t perColumn;
    std::int64_t perRow;
    std::int64_t atOrigin;
};

// What varies across a triangle.
struct Shade {
    Channels color;
    Vec2 uv;
};

// Given the edges' values at a pixel, this mixes the shade there; given their change per column,
// it yields the shade's change per column, since the mix is linear.
Shade Weigh(std::span<const Vertex, 3> corners, std::array<std::int64_t, 3> weights, std::int64_t total)
{
    Shade shade{};
    for (int index = 0; index < 3; ++index) {
        const auto share = float(double(weights[index]) / double(total));
        shade.color += ToChannels(corners[index].color) * share;
        shade.uv = shade.uv + corners[index].uv * share;
    }
    return shade;
}

// Colours are already multiplied by their alpha, so the new one is added whole and only the pixel
// below is scaled: half-clear white, 128 in each channel, over 255 gives 128 + 127 = 255.
void BlendRun(std::span<Pixel> run, const Shade& first, const Shade& step, const SoftwareTexture* texture)
{
    constexpr float toFraction = 1.f / 255;
    for (float column = 0; Pixel & pixel : run) {
        Channels color = first.color + step.color * column;
        if (texture)
            color *= texture->Sample(first.uv + step.uv * column) * toFraction;
        if (color[3] > 0)
            pixel = ToPixel(color + ToChannels(pixel) * (1 - color[3] * toFraction));
        ++column;
    }
}

void DrawTriangle(Bitmap& target, std::array<Vertex, 3> corners, const SoftwareTexture* texture, const PixelRect& clip)
{
    std::array<GridPoint, 3> points;
    for (int index = 0; index < 3; ++index) {
        const auto [x, y] = corners[index].position;
        // Written as a negation so that a NaN coordinate is refused too.
        if (!(std::abs(x) < FarthestPixel && std::abs(y) < FarthestPixel))
            return;
        points[index] = {std::llround(x * Subpixels), std::llround(y * Subpixels)};
    }
    const auto& [a, b, c] = points;
    const std::int64_t signedArea = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (signedArea == 0)
        return;
    // Makes the inner side of each edge the positive one. The corners are swapped along with the
    // points, or the weights would go to the wrong colours.
    if (signedArea < 0) {
        std::swap(points[1], points[2]);
        std::swap(corners[1], corners[2]);
    }

    const std::int64_t area = std::abs(signedArea);
    const std::array edges{Edge(b, c), Edge(c, a), Edge(a, b)}; // Each lies opposite the corner that it weighs.
    const Shade step = Weigh(corners, {edges[0].perColumn, edges[1].perColumn, edges[2].perColumn}, area);
    const int top = std::max({int(std::min({a.y, b.y, c.y}) / Subpixels), clip.y, 0});
    const int bottom = std::min({int(std::max({a.y, b.y, c.y}) / Subpixels) + 1, clip.y + clip.height, target.height});
    for (int y = top; y < bottom; ++y) {
        std::int64_t x = std::max(clip.x, 0);
        std::int64_t end = std::min(clip.x + clip.width, target.width);
        for (const Edge& edge : edges)
            edge.Narrow(y, x, end);
        if (x >= end)
            continue;
        const Shade first = Weigh(corners, {edges[0].At(x, y), edges[1].At(x, y), edges[2].At(x, y)}, area);
        BlendRun({&target.At(int(x), y), std::size_t(end - x)}, first, step, texture);
    }
}

} // namespace

void SoftwareSurface::Clear(int width, int height)
{
    _pixels.width = width;
    _pixels.height = height;
    _pixels.pixels.assign(std::size_t(width) * height, {0, 0, 0, 255});
}

std::unique_ptr<Texture> SoftwareSurface::CreateTexture(Bitmap bitmap)
{
    return std::make_unique<SoftwareTexture>(std::move(bitmap));
}

void SoftwareSurface::DrawTriangles(std::span<const Vertex> vertices, const Texture* texture, const PixelRect& clip)
{
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        // The cast is unchecked: the texture must be null or come from this class's
        // `CreateTexture`. One or two vertices left over draw nothing.
        DrawTriangle(_pixels, {vertices[0], vertices[1], vertices[2]}, static_cast<const SoftwareTexture*>(texture),
            clip);
    }
}

} // namespace Platform
