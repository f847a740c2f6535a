#pragma once

#include "platform/render/Surface.h"

namespace Platform {

// Draws into memory, for screenshots and for machines without a graphics driver. Triangles that share an edge neither
// overlap nor leave a gap, and the same triangles always give the same bytes.
class SoftwareSurface final : public Surface {
public:
    // Starts a black picture of this size.
    void Clear(int width, int height);
    const Bitmap& Pixels() const { return _pixels; }

    std::unique_ptr<Texture> CreateTexture(Bitmap bitmap) override;
    void DrawTriangles(std::span<const Vertex> vertices, const Texture* texture, const PixelRect& clip) override;

private:
    Bitmap _pixels;
};

} // namespace Platform
