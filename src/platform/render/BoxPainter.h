#pragma once

#include "platform/DrawList.h"
#include "platform/render/Batch.h"

namespace Platform {

// Draws rounded boxes as plain triangles. An edge is smoothed by a band, one pixel wide, that fades to nothing.
class BoxPainter {
public:
    explicit BoxPainter(Batch& batch) : _batch(batch) {}

    void Paint(const BoxCommand& box, const Placement& placement);

private:
    void PaintSquare(const BoxCommand& box, const Placement& placement);
    void DivideCorner(float radiusInPixels);

    // Makes the next ring: the box's edge moved inwards by `inset`, which shows `coverage` of the colour.
    void Trace(const BoxCommand& box, const Placement& placement, Base::Vec2 inset, float coverage);
    void JoinRings();

    Batch& _batch;
    std::vector<Base::Vec2> _arc; // A quarter of the unit circle.
    std::vector<Vertex> _ring;
    std::vector<Vertex> _previousRing;
};

} // namespace Platform
