#pragma once

#include "platform/render/Batch.h"
#include "platform/render/FontSet.h"

namespace Platform {

// The characters drawn lately, packed in rows into one texture of a fixed size. When that is full it starts afresh.
class GlyphAtlas {
public:
    struct Slot {
        Base::Rect rect; // From the pen, in pixels. Empty for a character that shows nothing.
        Base::Rect uv;
        bool colored = false;
    };

    // The batch is flushed before characters that it may still need are overwritten.
    GlyphAtlas(Surface& surface, Batch& batch, const FontSet& fonts);

    const Texture* GetTexture() const { return _texture.get(); }
    Slot Get(FontId font, char32_t codePoint, const GlyphStyle& style);

private:
    struct Key {
        FontId font;
        char32_t codePoint;
        GlyphStyle style;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Row {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Slot Add(const Key& key);
    PixelRect Reserve(int width, int height);

    Batch& _batch;
    const FontSet& _fonts;
    std::unique_ptr<Texture> _texture;
    std::unordered_map<Key, Slot, KeyHash> _slots;
    std::vector<Row> _rows;
};

} // namespace Platform
