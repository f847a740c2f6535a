#pragma once

#include "platform/render/BoxPainter.h"
#include "platform/render/ImagePainter.h"
#include "platform/render/TextPainter.h"

namespace Platform {

// Turns a draw list into triangles on a surface. The window and screenshots both go through it, and so look alike.
class Renderer {
public:
    Renderer(Surface& surface, const ImageIndex& images, const FontSet& fonts, Console& console);

    // Fits the canvas to the viewport, and draws nothing outside that.
    void Draw(const DrawList& frame, const PixelRect& viewport);

private:
    void Draw(const DrawCommand& command, const Base::Affine& canvasToPixels);

    Batch _batch;
    TextureCache _textures;
    GlyphAtlas _atlas;
    BoxPainter _boxes;
    ImagePainter _images;
    TextPainter _texts;
};

// The largest rectangle of the canvas's shape in the middle of an output of this size.
PixelRect Letterbox(int width, int height);

} // namespace Platform
