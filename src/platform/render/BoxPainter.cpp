/*
 * Turns a box into triangles for the batch. A plain upright box becomes one quad; others are built
 * from rings of points around the edge, with a band of quads between each ring and the next.
 * DivideCorner has to run before the first Trace, and two Traces before the first JoinRings, which
 * joins the two latest rings. All rings of a box use the same arc, so their points match one to
 * one.
 */
#include "platform/render/BoxPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {
namespace {

using Base::Vec2;

// Thinner than this, in pixels, a line on whole pixels would visibly change its weight as it moves.
constexpr float ThinnestSquare = 3;

// Keeps the sides of a corner within a twentieth of a pixel of the true circle.
constexpr float SidesPerRootOfRadius = 2.5f;
// Reached at a radius of about 655 pixels, where 2.5 times the root comes to 64.
constexpr float MostSidesPerCorner = 64;

} // namespace

void BoxPainter::Paint(const BoxCommand& original, const Placement& placement)
{
    if (original.rect.IsEmpty() || (original.top.a <= 0 && original.bottom.a <= 0))
        return;
    _batch.SetTexture(nullptr);
    const Vec2 scale = placement.Scale();
    const Vec2 size = original.rect.Size() * scale;
    if (original.radius <= 0 && original.stroke <= 0 && placement.IsUpright() &&
        std::min(size.x, size.y) >= ThinnestSquare)
        return PaintSquare(original, placement);

    // What is thinner than a pixel is drawn a pixel thick and fainter.
    const Vec2 pixel{1 / scale.x, 1 / scale.y};
    // A side of 0.4 pixels lacks 0.6, so each end moves out by 0.3 through a negative inset, and
    // the coverage drops to 0.4. From a full pixel upwards this is zero.
    const Vec2 lack = Vec2{std::min(size.x - 1, 0.f), std::min(size.y - 1, 0.f)} * pixel / 2;
    float coverage = std::min(size.x, 1.f) * std::min(size.y, 1.f);
    BoxCommand box = original;
    box.rect = box.rect.Inset({lack.x, lack.y, lack.x, lack.y});
    // Limited only after the widening, to half the shorter side, as the arcs of two corners would
    // otherwise overlap.
    box.radius = box.radius > 0 ? std::min({box.radius, box.rect.width / 2, box.rect.height / 2}) : 0;

    const Vec2 rim{std::max(box.stroke, pixel.x), std::max(box.stroke, pixel.y)};
    // The innermost ring lies half a pixel beyond the rim on both sides. Unless that leaves some
    // room in the middle, opposite sides would cross, so the box is filled instead.
    const bool hollow = box.stroke > 0 && 2 * rim.x + pixel.x < box.rect.width && 2 * rim.y + pixel.y < box.rect.height;
    if (hollow)
        coverage *= box.stroke / std::min(rim.x, rim.y);

    DivideCorner(box.radius * std::max(scale.x, scale.y));
    // The edge fades from half a pixel outside to half a pixel inside, which puts half the
    // coverage on the true edge.
    Trace(box, placement, pixel * -0.5f, 0);
    Trace(box, placement, pixel * 0.5f, coverage);
    JoinRings();
    if (!hollow)
        return _batch.Add(_ring);
    // The rim's solid part ends half a pixel before its inner edge, and the last band fades out
    // across that edge.
    Trace(box, placement, rim - pixel * 0.5f, coverage);
    JoinRings();
    Trace(box, placement, rim + pixel * 0.5f, 0);
    JoinRings();
}

// Without smoothing, so that boxes which touch show no seam.
void BoxPainter::PaintSquare(const BoxCommand& box, const Placement& placement)
{
    auto quad = Quad(placement.toPixels, box.rect, {}, placement.Tint(box.top));
    // Corners 2 and 3 are the lower ones, so the colour runs from top to bottom.
    quad[2].color = quad[3].color = placement.Tint(box.bottom);
    _batch.Add(quad);
}

void BoxPainter::DivideCorner(float radiusInPixels)
{
    // A radius of 16 pixels gives 2.5 * 4 = 10 sides and so 11 points. A sharp corner still gets
    // one side, whose two points coincide.
    const float sides =
        std::clamp(std::ceil(SidesPerRootOfRadius * std::sqrt(radiusInPixels)), 1.f, MostSidesPerCorner);
    _arc.resize(std::size_t(sides) + 1);
    for (float side = 0; Vec2 & point : _arc) {
        const float angle = std::numbers::pi_v<float> / 2 * side++ / sides;
        point = {std::cos(angle), std::sin(angle)};
    }
}

void BoxPainter::Trace(const BoxCommand& box, const Placement& placement, Vec2 inset, float coverage)
{
    // The radius shrinks by as much as the edge moves in, so the arcs keep their centre: radius 8
    // with inset 1 gives radius 7 and still a margin of 8. Past the radius the corner turns sharp,
    // and a box without a radius stays sharp on the outer ring too.
    const Vec2 radius =
        box.radius > 0 ? Vec2{std::max(box.radius - inset.x, 0.f), std::max(box.radius - inset.y, 0.f)} : Vec2{};
    const Vec2 margin = inset + radius;
    std::swap(_ring, _previousRing);
    _ring.clear();

    Vec2 start{-1, 0}; // From a corner's centre to where its arc begins.
    for (const Vec2 centre : CornersOf(box.rect.Inset({margin.x, margin.y, margin.x, margin.y}))) {
        // A quarter turn. The first arc goes from (-1, 0), left of the centre, to (0, -1), above
        // it, as y runs down. The next corner starts in that direction, which leads the ring
        // clockwise.
        const Vec2 end{-start.y, start.x};
        for (const Vec2 turn : _arc) {
            const Vec2 point = centre + (start * turn.x + end * turn.y) * radius;
            // Measured against the box and not the ring, so that all rings agree on the gradient.
            // The outer ring reaches past the box and needs the clamp.
            const float depth = std::clamp((point.y - box.rect.y) / box.rect.height, 0.f, 1.f);
            _ring.push_back(
                {placement.toPixels.Apply(point), placement.Tint(Lerp(box.top, box.bottom, depth), coverage)});
        }
        start = end;
    }
}

void BoxPainter::JoinRings()
{
    // Starting with `from` at the last point adds the quad that closes the ring.
    for (std::size_t from = _ring.size() - 1, to = 0; to < _ring.size(); from = to++)
        _batch.Add(std::array{_previousRing[from], _previousRing[to], _ring[to], _ring[from]});
}

} // namespace Platform
