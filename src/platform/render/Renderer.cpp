/*
 * Draws a frame by passing each command to the painter for its shape. Commands work in canvas
 * units, which Draw maps onto the viewport. What can't be seen is dropped before it reaches a
 * painter. The painters share one batch that gathers across commands, so the frame is complete
 * only after the final flush.
 */
#include "platform/render/Renderer.h"

#include "platform/Display.h"
#include "platform/common/ImageIndex.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// False for what is scaled to nothing, and for the numbers that a division by zero leaves in a layout.
bool IsDrawable(const Base::Affine& transform)
{
    // The number of pixels that one square unit turns into, negative when mirrored. One infinite
    // or undefined term spoils the whole sum, so a single test covers them all.
    const float area = transform.a * transform.d - transform.b * transform.c;
    return std::isfinite(area + transform.tx + transform.ty) && std::abs(area) > 1e-8f;
}

// A box that holds the shape, in its own space.
Base::Rect BoundsOf(const auto& shape)
{
    return shape.rect;
}

// Only the pens are known here, not the outlines of the characters, so the box around them grows
// generously on all sides. Size 10, outline 1 and shadow -2 give 20 + 1 + 2 = 23.
Base::Rect BoundsOf(const TextCommand& text)
{
    if (text.glyphs.empty())
        return {};
    Base::Vec2 low = text.glyphs.front().pen;
    Base::Vec2 high = low;
    for (const Glyph& glyph : text.glyphs) {
        low = {std::min(low.x, glyph.pen.x), std::min(low.y, glyph.pen.y)};
        high = {std::max(high.x, glyph.pen.x), std::max(high.y, glyph.pen.y)};
    }
    const float reach = 2 * text.size + text.outline + std::abs(text.shadow);
    return Base::Rect{low.x, low.y, high.x - low.x, high.y - low.y}.Inset(-reach);
}

// The pixels whose centres lie inside.
PixelRect PixelsIn(const Base::Rect& rect)
{
    // Pixel n has its centre at n + 0.5, so an edge at 2.4 starts with pixel 2 and one at 2.6 with
    // pixel 3. Two areas that share an edge neither overlap nor leave a gap.
    const auto edge = [](float position) { return int(std::ceil(position - 0.5f)); };
    return {edge(rect.x), edge(rect.y), edge(rect.Right()) - edge(rect.x), edge(rect.Bottom()) - edge(rect.y)};
}

} // namespace

Renderer::Renderer(Surface& surface, const ImageIndex& images, const FontSet& fonts, Console& console)
    : _batch(surface),
      _textures(surface, images, console),
      _atlas(surface, _batch, fonts),
      _boxes(_batch),
      _images(_batch, _textures, images),
      _texts(_batch, _atlas)
{
}

void Renderer::Draw(const DrawList& frame, const PixelRect& viewport)
{
    const Base::Affine canvasToPixels{float(viewport.width) / CanvasSize.x, 0, 0, float(viewport.height) / CanvasSize.y,
        float(viewport.x), float(viewport.y)};
    _textures.BeginFrame();
    for (const DrawCommand& command : frame.commands)
        Draw(command, canvasToPixels);
    _batch.Flush();
}

void Renderer::Draw(const DrawCommand& command, const Base::Affine& canvasToPixels)
{
    const Placement placement{canvasToPixels * command.transform, command.alpha};
    // The clip and the bounds below are both in canvas units, so they can be compared directly.
    const Base::Rect clip = command.clip.Intersection({0, 0, CanvasSize.x, CanvasSize.y});
    const Base::Rect bounds =
        command.transform.Bounds(std::visit([](const auto& shape) { return BoundsOf(shape); }, command.shape));
    // The negation also drops an alpha that is not a number. The finite check has to come before
    // PixelsIn, as converting an infinite or undefined float to int has no defined result.
    if (!(command.alpha > 0) || !IsDrawable(placement.toPixels) ||
        !std::isfinite(bounds.Right() + bounds.Bottom() + clip.Right() + clip.Bottom()) ||
        bounds.Intersection(clip).IsEmpty())
        return;
    const PixelRect pixels = PixelsIn(canvasToPixels.Bounds(clip));
    // A clip thinner than a pixel may hold no pixel centre at all.
    if (pixels.width <= 0 || pixels.height <= 0)
        return;

    // Set before painting, as it applies to the triangles that the painter is about to add. Text
    // also gets the canvas's own vertical scale, apart from the command's transform.
    _batch.SetClip(pixels);
    if (const auto* box = std::get_if<BoxCommand>(&command.shape))
        _boxes.Paint(*box, placement);
    else if (const auto* image = std::get_if<ImageCommand>(&command.shape))
        _images.Paint(*image, placement);
    else
        _texts.Paint(std::get<TextCommand>(command.shape), placement, canvasToPixels.d);
}

PixelRect Letterbox(int width, int height)
{
    // The tighter direction decides, and the rest is split evenly into bars. A canvas of 100 by 50
    // in a window of 300 by 300 would get scale 3, a size of 300 by 150 and 75 pixels above it.
    const float scale = std::min(float(width) / CanvasSize.x, float(height) / CanvasSize.y);
    // At least one pixel, so that even a window without any size gives a viewport that isn't
    // empty.
    const int fittedWidth = std::max(int(std::lround(CanvasSize.x * scale)), 1);
    const int fittedHeight = std::max(int(std::lround(CanvasSize.y * scale)), 1);
    return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

} // namespace Platform
