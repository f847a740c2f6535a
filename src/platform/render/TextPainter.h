#pragma once

#include "platform/DrawList.h"
#include "platform/render/GlyphAtlas.h"

namespace Platform {

// Draws text. At its own size, text is made for the very pixels that it covers. While it is scaled or turned it is
// taken from a short ladder of larger sizes instead, so that an animation does not need new characters every frame.
class TextPainter {
public:
    TextPainter(Batch& batch, GlyphAtlas& atlas) : _batch(batch), _atlas(atlas) {}

    // `canvasScale` is the number of pixels to a canvas unit.
    void Paint(const TextCommand& text, const Placement& placement, float canvasScale);

private:
    enum class Layer { Behind, Letters };

    struct Pass {
        GlyphStyle style;
        bool pixelExact = false;
        Layer layer = Layer::Letters;
        float drop = 0; // In the text's own units.
    };

    void PaintPass(const TextCommand& text, const Placement& placement, const Pass& pass);

    Batch& _batch;
    GlyphAtlas& _atlas;
};

} // namespace Platform
