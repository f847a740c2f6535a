#pragma once

#include "platform/Assets.h"
#include "platform/render/Surface.h"

#include <list>
#include <map>

namespace Platform {

class Console;
class ImageIndex;

// Pictures as textures, each shrunk beforehand to about the size at which it is shown: a graphics card that shrinks by
// more than half skips pixels. Pictures are decoded when first drawn. A texture that has not been drawn for a while
// goes, and so does a decoded picture soon after its last texture was made from it, which is when a picture that grows
// on screen needs it again. A picture that changes size is drawn from the size it had just before, when that is near,
// until it keeps the new one for a while.
class TextureCache {
public:
    TextureCache(Surface& surface, const ImageIndex& images, Console& console)
        : _surface(surface), _images(images), _console(console)
    {
    }

    // May drop any texture that was handed out before.
    void BeginFrame();

    // For showing the picture at `scale` pixels to its unit. Null when its file is unreadable, which is reported once.
    const Texture* Get(ImageId image, bool grey, float scale);

private:
    struct Key {
        ImageId image;
        bool grey;
        int level; // The texture has 2^(level / 2) pixels to the unit, or all that the file has.

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        std::unique_ptr<Texture> texture;
        std::size_t bytes = 0;
        std::uint64_t made = 0; // Frame numbers.
        std::uint64_t used = 0;
    };

    Entry* Make(Key key);
    bool IsSettled(const Key& key);
    Entry* StandInFor(const Key& key, int lowestLevel, int highestLevel, std::uint64_t drawnSince);
    const Bitmap* Decode(ImageId image);

    Surface& _surface;
    const ImageIndex& _images;
    Console& _console;
    std::map<Key, Entry> _entries;
    struct Asked {
        std::uint64_t since = 0; // The first of the frames in a row that asked for it.
        std::uint64_t last = 0;
    };
    std::map<Key, Asked> _asked; // Sizes that were not at hand when asked for.
    std::map<ImageId, std::optional<int>> _fullLevels; // Of the files read so far; none for an unreadable one.
    struct Decoded {
        ImageId image;
        Bitmap bitmap;
        std::uint64_t used = 0;
    };
    std::list<Decoded> _decoded; // Most recently used first.
    std::size_t _bytes = 0;
    std::size_t _bytesReadThisFrame = 0;
    std::uint64_t _frame = 0;
};

} // namespace Platform
