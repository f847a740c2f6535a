#pragma once

#include "base/Geometry.h"
#include "platform/render/Bitmap.h"

#include <memory>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace Platform {

// A drawn character, and where its top left corner lies from the pen, in pixels.
struct GlyphImage {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

// How a character is to be drawn, in pixels.
struct GlyphStyle {
    float size = 0; // The em.
    float outline = 0; // How far it is grown on every side, with round corners.
    float shift = 0; // How far right of a whole pixel the pen stands.

    bool operator==(const GlyphStyle&) const = default;
};

// One font file. Measures are in ems and unhinted, so a layout is the same at every size of window.
class Typeface {
public:
    // Throws std::runtime_error when the file is missing or is no font.
    explicit Typeface(const std::string& path);

    bool Has(char32_t codePoint) const;

    // With the kerning towards `next`, if this typeface has that character.
    float Advance(char32_t codePoint, char32_t next) const;
    float CapHeight() const;

    // Whether its characters are coloured pictures. Those take no outline; all others are drawn in white.
    bool IsColored() const;
    GlyphImage Draw(char32_t codePoint, const GlyphStyle& style) const;

private:
    struct Release {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
        void operator()(hb_font_t* font) const;
    };

    GlyphImage DrawPicture(char32_t codePoint, float size) const;
    GlyphImage DrawShape(char32_t codePoint, const GlyphStyle& style) const;

    std::unique_ptr<FT_LibraryRec_, Release> _library;
    std::unique_ptr<FT_FaceRec_, Release> _face;
    std::unique_ptr<hb_font_t, Release> _shaper; // Kerning is in tables that FreeType does not read.
};

} // namespace Platform
