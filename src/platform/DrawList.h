#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "platform/Assets.h"

#include <algorithm>
#include <span>
#include <variant>
#include <vector>

namespace Platform {

// A rectangle with round corners, shaded from its top colour to its bottom colour.
struct BoxCommand {
    Base::Rect rect;
    Base::Color top;
    Base::Color bottom;
    float radius = 0; // Limited to half the shorter side, so a large radius gives a pill or a circle.
    float stroke = 0; // Above 0, only a rim this wide is drawn, inside the rectangle.

    bool operator==(const BoxCommand&) const = default;
};

enum class FillMethod : std::uint8_t {
    Horizontal, // From the left.
    Vertical, // From the bottom.
    Radial, // Clockwise from twelve o'clock.
};

// A picture stretched over a rectangle and multiplied by a tint.
struct ImageCommand {
    Base::Rect rect;
    ImageId image = ImageId::None;
    Base::Color tint = Base::White;
    Base::Rect source{0, 0, 1, 1}; // The part of the picture, in fractions of it. Outside 0..1 the picture repeats.
    Base::Insets slices; // Borders that are not stretched, in the picture's own units; they shrink when cramped.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool grey = false; // Drawn without its colours, as for something locked.

    bool operator==(const ImageCommand&) const = default;
};

struct Glyph {
    char32_t codePoint = 0;
    Base::Vec2 pen; // The left end of its baseline.
    Base::Color color;

    bool operator==(const Glyph&) const = default;
};

// Laid-out text, drawn in three passes: the shadows, the outlines, the letters.
struct TextCommand {
    std::span<const Glyph> glyphs; // Owned by the text's node, and good until the next frame starts.
    FontId font = FontId::Title;
    float size = 0; // The em, in canvas units.
    float outline = 0; // How far the outline reaches beyond the letters.
    float shadow = 0; // How far below the text an outlined copy in the outline's colour lies.
    Base::Color outlineColor;

    // By the glyphs' values, wherever they are kept.
    bool operator==(const TextCommand& other) const
    {
        return std::ranges::equal(glyphs, other.glyphs) && font == other.font && size == other.size &&
            outline == other.outline && shadow == other.shadow && outlineColor == other.outlineColor;
    }
};

struct DrawCommand {
    Base::Affine transform; // From the command's own space to the canvas.
    Base::Rect clip; // On the canvas.
    float alpha = 1;
    std::variant<BoxCommand, ImageCommand, TextCommand> shape;

    bool operator==(const DrawCommand&) const = default;
};

// One frame, back to front. This is all that a display knows of the scene.
struct DrawList {
    Base::Vec2 canvasSize;
    std::vector<DrawCommand> commands;
};

} // namespace Platform
