/*
 * Reads a font file with FreeType for drawing and HarfBuzz for spacing, and turns single
 * characters into images placed relative to the pen. `Draw` sends fonts with colour bitmaps to a
 * path that scales a stored picture, and others to one that fills the outline in a coverage map,
 * which `Brush` then widens for an outlined style. Measurements come back in ems, images in pixels
 * with y growing downwards. The face has one glyph slot that a load overwrites, so even const
 * methods change shared state and must not overlap on one object.
 */
#include "platform/render/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

using Base::Vec2;

constexpr float UnitsPerPixel = 64; // FreeType's fixed point.
constexpr int StepsPerCurve = 8;

// How much of each pixel a character covers. Like FreeType's outlines, its positions have y growing upwards.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;

    // Rows are stored top first, so with a height of 10, y = 0 is row 9. Both x and y must already
    // lie inside.
    std::uint8_t& At(int x, int y) { return values[std::size_t(height - 1 - y) * width + x]; }
};

// Runs a round brush along a character's edge. Unlike offsetting its curves, this cannot leave holes in tight corners.
class Brush {
public:
    // The extra half pixel softens the rim. With a radius of 2 the reach is 2.5: a pixel centre
    // 1.5 away is fully covered, one 2 away half, one 2.5 away not at all.
    Brush(Coverage& coverage, float radius) : _coverage(coverage), _reach(radius + 0.5f) {}

    // The outline must already be in the coverage's own pixels. FreeType calls back through plain
    // function pointers, so the brush travels as the user pointer. It also closes each contour
    // with a line to its start.
    void Trace(FT_Outline& outline)
    {
        using Point = const FT_Vector*;
        const FT_Outline_Funcs steps{
            .move_to = [](Point to, void* brush) { return static_cast<Brush*>(brush)->MoveTo(to); },
            .line_to = [](Point to, void* brush) { return static_cast<Brush*>(brush)->CurveTo(std::array{to}); },
            .conic_to = [](Point control, Point to,
                            void* brush) { return static_cast<Brush*>(brush)->CurveTo(std::array{control, to}); },
            .cubic_to = [](Point first, Point second, Point to,
                            void* brush) { return static_cast<Brush*>(brush)->CurveTo(std::array{first, second, to}); },
        };
        FT_Outline_Decompose(&outline, &steps, this);
    }

private:
    static Vec2 InPixels(const FT_Vector* point) { return Vec2{float(point->x), float(point->y)} / UnitsPerPixel; }

    FT_Error MoveTo(const FT_Vector* point)
    {
        _position = InPixels(point);
        return FT_Err_Ok;
    }

    // A Bezier curve from the current position; of degree 1 it is a line.
    template <std::size_t Degree>
    FT_Error CurveTo(const std::array<const FT_Vector*, Degree>& controls)
    {
        std::array<Vec2, Degree + 1> curve{_position};
        std::ranges::transform(controls, curve.begin() + 1, InPixels);
        const int steps = Degree == 1 ? 1 : StepsPerCurve;
        for (int step = 1; step <= steps; ++step) {
            auto points = curve;
            // De Casteljau's method: neighbours are blended until one point is left, which lies on
            // the curve. For a conic at step 4 of 8, three points become two midpoints, then the
            // midpoint of those.
            for (std::size_t count = Degree; count > 0; --count) {
                for (std::size_t index = 0; index < count; ++index)
                    points[index] = Lerp(points[index], points[index + 1], float(step) / float(steps));
            }
            PaintTo(points[0]);
        }
        return FT_Err_Ok;
    }

    void PaintTo(Vec2 to)
    {
        const Vec2 from = std::exchange(_position, to);
        const Vec2 along = to - from;
        // Keeps a segment of no length from dividing by zero; it paints a round dot.
        const float lengthSquared = std::max(along.x * along.x + along.y * along.y, 1e-6f);
        const int right = std::min(int(std::max(from.x, to.x) + _reach), _coverage.width - 1);
        const int top = std::min(int(std::max(from.y, to.y) + _reach), _coverage.height - 1);
        for (int y = std::max(int(std::min(from.y, to.y) - _reach), 0); y <= top; ++y) {
            for (int x = std::max(int(std::min(from.x, to.x) - _reach), 0); x <= right; ++x) {
                std::uint8_t& value = _coverage.At(x, y);
                if (value == 255)
                    continue;
                const Vec2 offset = Vec2{float(x) + 0.5f, float(y) + 0.5f} - from;
                const float nearest = std::clamp((offset.x * along.x + offset.y * along.y) / lengthSquared, 0.f, 1.f);
                const Vec2 gap = offset - along * nearest;
                const float covered = std::clamp(_reach - std::sqrt(gap.x * gap.x + gap.y * gap.y), 0.f, 1.f);
                // The larger value wins rather than the sum, so that overlapping segments do not
                // build up along their soft rims.
                value = std::max(value, std::uint8_t(covered * 255 + 0.5f));
            }
        }
    }

    Coverage& _coverage;
    float _reach;
    Vec2 _position;
};

} // namespace

Typeface::Typeface(const std::string& path)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == FT_Err_Ok)
        _library.reset(library);
    if (!_library || FT_New_Face(library, path.c_str(), 0, &face) != FT_Err_Ok)
        throw std::runtime_error("Cannot read the font " + path);
    _face.reset(face);
    // Bitmap fonts come in stored sizes, so one must be selected before `DrawPicture` loads from
    // it and reads its `y_ppem`.
    if (IsColored())
        FT_Select_Size(face, 0);

    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(file, 0);
    _shaper.reset(hb_font_create(tables));
    hb_face_destroy(tables);
    hb_blob_destroy(file);
}

bool Typeface::Has(char32_t codePoint) const
{
    return FT_Get_Char_Index(_face.get(), codePoint) != 0;
}

float Typeface::Advance(char32_t codePoint, char32_t next) const
{
    // Characters are drawn one by one, so the pair must not be merged into a ligature.
    static constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
        HB_FEATURE_GLOBAL_END};
    const std::array<hb_codepoint_t, 2> pair{codePoint, next};
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_codepoints(buffer.get(), pair.data(), 2, 0, 2);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(_shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // The first glyph's advance includes kerning against `next`. If shaping gives other than two
    // glyphs, the plain advance stands in. The shaper keeps its default scale, in font units, so
    // 1200 in a font of 2000 to the em returns 0.6.
    const hb_position_t advance = count == 2
        ? positions[0].x_advance
        : hb_font_get_glyph_h_advance(_shaper.get(), FT_Get_Char_Index(_face.get(), codePoint));
    return float(advance) / float(hb_face_get_upem(hb_font_get_face(_shaper.get())));
}

float Typeface::CapHeight() const
{
    FT_Load_Char(_face.get(), 'H', FT_LOAD_NO_SCALE);
    return float(_face->glyph->metrics.horiBearingY) / float(_face->units_per_EM);
}

bool Typeface::IsColored() const
{
    return FT_HAS_COLOR(_face) && FT_HAS_FIXED_SIZES(_face);
}

GlyphImage Typeface::Draw(char32_t codePoint, const GlyphStyle& style) const
{
    if (!IsColored())
        return DrawShape(codePoint, style);
    // Colour pictures get no outline, so that style yields an empty image; `style.shift` is not
    // applied to them either.
    return style.outline > 0 ? GlyphImage{} : DrawPicture(codePoint, style.size);
}

GlyphImage Typeface::DrawPicture(char32_t codePoint, float size) const
{
    const FT_GlyphSlot glyph = _face->glyph;
    if (FT_Load_Char(_face.get(), codePoint, FT_LOAD_COLOR) != FT_Err_Ok ||
        glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return {};

    Bitmap picture(int(glyph->bitmap.width), int(glyph->bitmap.rows));
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(&picture.At(0, y), glyph->bitmap.buffer + y * glyph->bitmap.pitch, picture.width * sizeof(Pixel));
    for (Pixel& pixel : picture.pixels)
        std::swap(pixel.r, pixel.b);

    // For example, 136 pixels stored at 109 to the em become 40 at size 32. Width and height are
    // kept to at least 1 below, however small the text.
    const auto scaled = [&](int length) {
        return int(std::lround(float(length) * size / _face->size->metrics.y_ppem));
    };
    return {picture.Resized(std::max(scaled(picture.width), 1), std::max(scaled(picture.height), 1)),
        scaled(glyph->bitmap_left), -scaled(glyph->bitmap_top)};
}

GlyphImage Typeface::DrawShape(char32_t codePoint, const GlyphStyle& style) const
{
    FT_Outline& outline = _face->glyph->outline;
    if (FT_Load_Char(_face.get(), codePoint, FT_LOAD_NO_SCALE) != FT_Err_Ok || outline.n_points == 0)
        return {};
    // Takes font units to 64ths of a pixel, as a 16.16 factor: at size 32 with 2000 units to the
    // em it is about 1.024, so 1000 units become about 1024, or 16 pixels.
    const auto scale = FT_Fixed(style.size * UnitsPerPixel / float(_face->units_per_EM) * 0x10000);
    const FT_Matrix toPixels{scale, 0, 0, scale};
    FT_Outline_Transform(&outline, &toPixels);
    FT_Outline_Translate(&outline, FT_Pos(style.shift * UnitsPerPixel), 0);

    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // Both round outwards after making room for the outline: an edge at 70 is 1.09 pixels, less an
    // outline of 2 is -0.91, hence -1.
    const auto below = [&](FT_Pos edge) { return int(std::floor(float(edge) / UnitsPerPixel - style.outline)); };
    const auto above = [&](FT_Pos edge) { return int(std::ceil(float(edge) / UnitsPerPixel + style.outline)); };
    const int left = below(box.xMin);
    const int bottom = below(box.yMin);
    // Moves by whole pixels only, which keeps the fraction from `style.shift` in the drawing.
    FT_Outline_Translate(&outline, -left * FT_Pos(UnitsPerPixel), -bottom * FT_Pos(UnitsPerPixel));

    Coverage coverage{above(box.xMax) - left, above(box.yMax) - bottom};
    coverage.values.resize(std::size_t(coverage.width) * coverage.height);
    // A positive pitch puts the top row first, as `Coverage::At` expects.
    const FT_Bitmap target{.rows = unsigned(coverage.height),
        .width = unsigned(coverage.width),
        .pitch = coverage.width,
        .buffer = coverage.values.data(),
        .num_grays = 256,
        .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(_library.get(), &outline, &target);
    // Traced over the fill, so an outlined image holds the letter's inside as well as its rim.
    if (style.outline > 0)
        Brush(coverage, style.outline).Trace(outline);

    GlyphImage image{Bitmap(coverage.width, coverage.height), left, -above(box.yMax)};
    // Coverage in all four channels is white already multiplied by its alpha, ready to be tinted.
    std::ranges::transform(coverage.values, image.bitmap.pixels.begin(),
        [](std::uint8_t value) { return Pixel{value, value, value, value}; });
    return image;
}

void Typeface::Release::operator()(FT_LibraryRec_* library) const
{
    FT_Done_FreeType(library);
}

void Typeface::Release::operator()(FT_FaceRec_* face) const
{
    FT_Done_Face(face);
}

void Typeface::Release::operator()(hb_font_t* font) const
{
    // The constructor gave up its own references to the tables and the file, so they go with the
    // font.
    hb_font_destroy(font);
}

} // namespace Platform
