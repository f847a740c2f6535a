/*
 * Reads a colour from text, either as hex digits after "#" or as a name from a fixed table.
 * FromHtml picks the route by the first character, so digits without the "#" are looked up as a
 * name and give none.
 */
#include "base/Color.h"

#include "base/Ascii.h"

#include <charconv>

namespace Base {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Searched from the front, so the order is free. Some colours have two names, such as gray and
// grey. The values are 0xRRGGBB: orange is red 255, green 165, blue 0.
constexpr NamedColor NamedColors[] = {{"aqua", 0x00FFFF}, {"black", 0x000000}, {"blue", 0x0000FF}, {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF}, {"fuchsia", 0xFF00FF}, {"gray", 0x808080}, {"green", 0x008000}, {"grey", 0x808080},
    {"lime", 0x00FF00}, {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080}, {"olive", 0x808000},
    {"orange", 0xFFA500}, {"purple", 0x800080}, {"red", 0xFF0000}, {"silver", 0xC0C0C0}, {"teal", 0x008080},
    {"white", 0xFFFFFF}, {"yellow", 0xFFFF00}};

std::optional<Color> FromDigits(std::string_view digits)
{
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    // Three or six digits fill only the first three channels, so the last stays at 1.
    float channels[] = {1, 1, 1, 1};
    for (std::size_t channel = 0; channel * width < digits.size(); ++channel) {
        const char* first = digits.data() + channel * width;
        unsigned value = 0;
        // The end pointer must have moved past the full width, so "G0" and "1x" are turned down.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width)
            return std::nullopt;
        // One digit counts as if doubled: 8 / 15 is the same as 0x88 / 255, about 0.533, so "#F80"
        // equals "#FF8800".
        channels[channel] = float(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color> Color::FromHtml(std::string_view text)
{
    if (text.starts_with('#'))
        return FromDigits(text.substr(1));
    for (const auto& [name, rgb] : NamedColors)
        if (Ascii::EqualsIgnoringCase(text, name))
            return Hex(rgb);
    return std::nullopt;
}

} // namespace Base
