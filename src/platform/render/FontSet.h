#pragma once

#include "platform/Assets.h"
#include "platform/render/Typeface.h"

#include <array>
#include <unordered_map>

namespace Platform {

// The game's two fonts, and the two that supply the symbols and emoji which they lack.
class FontSet final : public Fonts {
public:
    // A character in the typeface that draws it. No typeface: it is invisible and takes no room.
    struct Choice {
        const Typeface* typeface = nullptr;
        char32_t codePoint = 0;
    };

    // Throws std::runtime_error when a font is missing.
    explicit FontSet(const std::string& assetsFolder);

    float Advance(FontId font, char32_t codePoint, char32_t next) override;
    float CapHeight(FontId font) override { return _fonts[std::size_t(font)].capHeight; }

    // A character that no typeface has becomes the replacement character.
    Choice Choose(FontId font, char32_t codePoint) const;

private:
    struct Font {
        explicit Font(const std::string& path);

        Typeface typeface;
        float capHeight;
        std::vector<float> asciiAdvances; // A table of all pairs, filled as they are met.
        std::unordered_map<std::uint64_t, float> otherAdvances;
    };

    float Measure(FontId font, char32_t codePoint, char32_t next) const;

    std::array<Font, 2> _fonts;
    Typeface _symbols;
    Typeface _emoji;
};

} // namespace Platform
