/*
 * Finds a character's place in the shared texture, or draws it there on first use. A miss in Get
 * leads to Add, which has the glyph drawn, gives it a margin, reserves room and uploads it.
 * Reserve may start the whole atlas afresh, which makes earlier slots stale, so a caller has to
 * put a slot's quad into the batch before it asks for the next.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <bit>

namespace Platform {
namespace {

constexpr int AtlasSize = 2048;
constexpr int RowStep = 8; // Characters of about the same height share a row.
constexpr std::size_t MostSlots = 1 << 15; // Blanks fill no room, and must not pile up either.

// Filtering reaches one texel out, and there it must find nothing.
Bitmap WithMargin(const Bitmap& bitmap)
{
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(&bitmap.At(0, y), bitmap.width, &padded.At(1, y + 1));
    return padded;
}

} // namespace

GlyphAtlas::GlyphAtlas(Surface& surface, Batch& batch, const FontSet& fonts)
    : _batch(batch), _fonts(fonts), _texture(surface.CreateTexture(Bitmap(AtlasSize, AtlasSize)))
{
}

GlyphAtlas::Slot GlyphAtlas::Get(FontId font, char32_t codePoint, const GlyphStyle& style)
{
    const Key key{font, codePoint, style};
    if (const auto found = _slots.find(key); found != _slots.end())
        return found->second;
    // Only the lookup is emptied. The rows keep their places, so quads still waiting in the batch
    // show the right texels.
    if (_slots.size() >= MostSlots)
        _slots.clear();
    // Reserve may clear _slots during this call, so no reference into the map may be held across
    // it.
    const Slot slot = Add(key);
    return _slots[key] = slot;
}

GlyphAtlas::Slot GlyphAtlas::Add(const Key& key)
{
    const auto [typeface, codePoint] = _fonts.Choose(key.font, key.codePoint);
    const GlyphImage image = typeface ? typeface->Draw(codePoint, key.style) : GlyphImage{};
    // The limit is 2040: with the margin that makes 2042, which rounds up to a row of 2048 and
    // just fits. Blank characters get an empty slot, which Get remembers too.
    if (image.bitmap.pixels.empty() || std::max(image.bitmap.width, image.bitmap.height) > AtlasSize - RowStep)
        return {};

    const Bitmap padded = WithMargin(image.bitmap);
    const PixelRect place = Reserve(padded.width, padded.height);
    _texture->Update(place.x, place.y, padded);

    // The outer half of the margin is left out, as filtering there would reach the neighbours.
    const Base::Vec2 size{float(place.width - 1), float(place.height - 1)};
    // A glyph 10 wide is padded to 12 and shown 11 wide, from texel 0.5 to 11.5 of its place. The
    // rectangle starts half a pixel early to match, so texels and pixels stay one to one.
    const Base::Vec2 uv = Base::Vec2{float(place.x) + 0.5f, float(place.y) + 0.5f} / AtlasSize;
    return {{float(image.left) - 0.5f, float(image.top) - 0.5f, size.x, size.y},
        {uv.x, uv.y, size.x / AtlasSize, size.y / AtlasSize}, typeface->IsColored()};
}

PixelRect GlyphAtlas::Reserve(int width, int height)
{
    // Rounds up to a multiple of 8: a height of 21 goes into a row of 24.
    const int rowHeight = (height + RowStep - 1) / RowStep * RowStep;
    auto row = std::ranges::find_if(_rows,
        [&](const Row& other) { return other.height == rowHeight && other.usedWidth + width <= AtlasSize; });
    if (row == _rows.end()) {
        // Rows are only added at the end, so the last one is also the lowest.
        int y = _rows.empty() ? 0 : _rows.back().y + _rows.back().height;
        if (y + rowHeight > AtlasSize) {
            // Waiting quads have to be drawn while their texels are intact. Slots and rows go
            // together, as a slot that was kept would point at another character's pixels.
            _batch.Flush();
            _slots.clear();
            _rows.clear();
            y = 0;
        }
        row = _rows.insert(_rows.end(), {y, rowHeight});
    }
    row->usedWidth += width;
    return {row->usedWidth - width, row->y, width, height};
}

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const
{
    // The font takes the lowest bit. Multiplying before each measure makes their order count, so
    // that swapping size and outline gives another hash.
    std::size_t hash = std::size_t(key.codePoint) << 1 | std::size_t(key.font);
    for (const float measure : {key.style.size, key.style.outline, key.style.shift})
        hash = hash * 1'000'003 + std::bit_cast<std::uint32_t>(measure);
    return hash;
}

} // namespace Platform
