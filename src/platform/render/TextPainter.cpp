#include "platform/render/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

using Base::Vec2;

// Ems, in pixels. Larger text is magnified.
constexpr float SmallestRung = 16;
constexpr float LargestSize = 256;

constexpr float StepsPerPixel = 4; // Of sizes, outlines and the pen's position.

float RoundToStep(float pixels)
{
    return std::round(pixels * StepsPerPixel) / StepsPerPixel;
}

// The ladder doubles every two rungs.
float RungAbove(float size)
{
    return std::clamp(std::exp2(std::ceil(2 * std::log2(size * LeastTexelsPerPixel)) / 2), SmallestRung, LargestSize);
}

bool IsAtOwnSize(const Placement& placement, float canvasScale)
{
    const auto isUnscaled = [&](float scale) { return std::abs(scale / canvasScale - 1) < 0.005f; };
    return placement.IsUpright() && isUnscaled(placement.toPixels.a) && isUnscaled(placement.toPixels.d);
}

} // namespace

void TextPainter::Paint(const TextCommand& text, const Placement& placement, float canvasScale)
{
    const Vec2 scale = placement.Scale();
    const float shownSize = text.size * std::max(scale.x, scale.y);
    if (!(shownSize >= 1))
        return;
    _batch.SetTexture(_atlas.GetTexture());

    const bool pixelExact = IsAtOwnSize(placement, canvasScale) && shownSize <= LargestSize;
    const float size = pixelExact ? RoundToStep(shownSize) : RungAbove(shownSize);
    const float outline = RoundToStep(std::clamp(text.outline / text.size, 0.f, 1.f) * size);

    // These lie under the letters too, and would darken fading text if they did not fade faster.
    const Placement behind{placement.toPixels, placement.alpha * placement.alpha};
    if (text.shadow != 0)
        PaintPass(text, behind, {{size, outline}, pixelExact, Layer::Behind, text.shadow});
    if (outline > 0)
        PaintPass(text, behind, {{size, outline}, pixelExact, Layer::Behind});
    PaintPass(text, placement, {{size}, pixelExact, Layer::Letters});
}

void TextPainter::PaintPass(const TextCommand& text, const Placement& placement, const Pass& pass)
{
    const float unitsPerTexel = text.size / pass.style.size;
    for (const Glyph& glyph : text.glyphs) {
        GlyphStyle style = pass.style;
        Base::Affine toPixels;
        if (pass.pixelExact) {
            // The baseline lies on a whole pixel, and the fraction of the pen's x is drawn into the character.
            const Vec2 pen = placement.toPixels.Apply(glyph.pen);
            const float x = RoundToStep(pen.x);
            toPixels = {.tx = std::floor(x), .ty = std::round(pen.y) + std::round(pass.drop * placement.toPixels.d)};
            style.shift = x - toPixels.tx;
        } else {
            toPixels = placement.toPixels *
                Base::Affine{unitsPerTexel, 0, 0, unitsPerTexel, glyph.pen.x, glyph.pen.y + pass.drop};
        }

        const GlyphAtlas::Slot slot = _atlas.Get(text.font, glyph.codePoint, style);
        if (slot.rect.IsEmpty())
            continue;
        const Base::Color letterColor = slot.colored ? Base::White.WithAlpha(glyph.color.a) : glyph.color;
        const Pixel color = pass.layer == Layer::Letters
            ? placement.Tint(letterColor)
            : placement.Tint(text.outlineColor, glyph.color.a * glyph.color.a);
        _batch.Add(Quad(toPixels, slot.rect, slot.uv, color));
    }
}

} // namespace Platform
