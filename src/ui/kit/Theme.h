#pragma once

#include "engine/widgets/Box.h"
#include "engine/widgets/Text.h"
#include "framework/Prelude.h"

// The look of the game: round, chunky and bright, with flat colour, a plum outline, one shade and one highlight.
// Sizes are units of the 1080 x 1920 canvas.
namespace kit {

// --- Colours

inline constexpr Color Ink = Color::Hex(0x2B1B47); // Outlines, and text on cream. Nothing is black.
inline constexpr Color Night = Color::Hex(0x241A52); // Wells, counters, bar tracks.
inline constexpr Color Dusk = Color::Hex(0x382A7C); // Bars, trays, screens.
inline constexpr Color Violet = Color::Hex(0x5543B5); // Chips, and numbers on cream.
inline constexpr Color Lilac = Color::Hex(0xC9BDFF); // Quiet text on dark.
inline constexpr Color Cream = Color::Hex(0xFFF6E0);
inline constexpr Color Sand = Color::Hex(0xF2DDB4);
inline constexpr Color Gold = Color::Hex(0xFFC933);
inline constexpr Color Alert = Color::Hex(0xFF3347);
inline constexpr Color Gain = Color::Hex(0x2C8F38); // Good news on cream.
inline constexpr Color Loss = Color::Hex(0xB8264A); // Bad news on cream.
inline constexpr Color Dim = Color::Hex(0x1A1040, 0.86f);

namespace BarColor {
inline constexpr Color Health = Color::Hex(0x6FDC3C);
inline constexpr Color EnemyHealth = Color::Hex(0xFF5068);
inline constexpr Color Progress = Gold;
inline constexpr Color Skill = Color::Hex(0x5CE8FF);
inline constexpr Color Mana = Color::Hex(0x3FB8FF);
inline constexpr Color Experience = Color::Hex(0xB574FF);
} // namespace BarColor

// The two colours of something with thickness.
struct Palette {
    Color face;
    Color lip;
};

namespace Palettes {
inline constexpr Palette Primary{Color::Hex(0xFFC629), Color::Hex(0xDB7A12)};
inline constexpr Palette Buy{Color::Hex(0x5FCF3A), Color::Hex(0x2C8F38)};
inline constexpr Palette Secondary{Color::Hex(0x3AA5FF), Color::Hex(0x2260CC)};
inline constexpr Palette Danger{Color::Hex(0xFF5563), Color::Hex(0xB8264A)};
inline constexpr Palette Menu{Color::Hex(0x6B57D9), Color::Hex(0x41309A)};
inline constexpr Palette Disabled{Color::Hex(0xABA6BF), Color::Hex(0x78718F)};
inline constexpr Palette Paper{Cream, Sand};
} // namespace Palettes

// --- Measures. Spacing comes in steps of 8, 16, 24, 32 and 48.

inline constexpr float TouchSize = 130;
inline constexpr float ScreenMargin = 32;
inline constexpr float Outline = 6;
inline constexpr float Lip = 14;

namespace Radius {
inline constexpr float Slot = 20, Field = 28, Button = 32, Tile = 36, Panel = 40, Dialog = 48, Round = BoxStyle::Round;
}

// --- Lettering

// Titles, buttons and numbers on anything but cream and dark wells.
constexpr TextStyle Outlined(float size, Color color = White)
{
    return {.font = Platform::FontId::Title,
        .size = size,
        .color = color,
        .outline = 0.1f,
        .shadow = 0.06f,
        .outlineColor = Ink};
}

// The same face without the outline.
constexpr TextStyle Bold(float size, Color color = Ink)
{
    return {.font = Platform::FontId::Title, .size = size, .color = color};
}

// Sentences.
constexpr TextStyle Prose(float size = 36, Color color = Ink)
{
    return {.font = Platform::FontId::Body, .size = size, .color = color};
}

// --- Boxes

constexpr BoxStyle Flat(Color color, float radius)
{
    return {.face = color, .radius = radius};
}

constexpr BoxStyle Framed(Color color, float radius, Color frame = Ink)
{
    return {.face = color, .radius = radius, .outline = Outline, .outlineColor = frame};
}

// Stands on its lip and casts a shadow.
constexpr BoxStyle Raised(Palette palette, float radius)
{
    return {.face = palette.face,
        .radius = radius,
        .outline = Outline,
        .outlineColor = Ink,
        .lip = Lip - Outline / 2,
        .lipColor = palette.lip,
        .shadow = 8,
        .shadowColor = Ink.WithAlpha(0.3f)};
}

constexpr BoxStyle Glossy(Palette palette, float radius)
{
    BoxStyle style = Raised(palette, radius);
    style.gloss = White.WithAlpha(0.26f);
    return style;
}

} // namespace kit
