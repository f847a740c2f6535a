#include "platform/render/TextureCache.h"

#include "platform/Device.h"
#include "platform/common/ImageIndex.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Platform {
namespace {

constexpr std::size_t Megabyte = 1 << 20;
constexpr std::size_t TextureBudget = 96 * Megabyte;
// A picture that is growing on screen is soon needed again, but only the few that grow at once: a larger budget kept
// the last screen's backgrounds decoded beside their textures, 17 MB at the most.
constexpr std::size_t DecodedBudget = 4 * Megabyte;
constexpr std::size_t ReadBudgetPerFrame = 2 * Megabyte;

// In frames drawn. A screen that was left a moment ago may well come back, a pop-up that springs open needs a few
// sizes of its pictures in a row; what has rested longer is made again if it is ever drawn again.
constexpr std::uint64_t TextureRest = 120;
constexpr std::uint64_t DecodedRest = 30;
constexpr std::uint64_t SweepEvery = 16;
// A size that is not at hand is made once it has been asked for this many frames in a row; until then a picture drawn
// at another size one level off just before is drawn from that, at 0.95 to 2.7 texels a pixel.
constexpr std::uint64_t SizeSettles = 16;

constexpr float LowestLevel = -8;
constexpr float HighestLevel = 8;

int LevelFor(float texelsPerUnit)
{
    return int(std::fmax(std::fmin(std::ceil(2 * std::log2(texelsPerUnit)), HighestLevel), LowestLevel));
}

} // namespace

void TextureCache::BeginFrame()
{
    if (_frame % SweepEvery == 0) {
        std::erase_if(_entries, [&](const auto& entry) {
            const bool rested = _frame - entry.second.used > TextureRest;
            _bytes -= rested ? entry.second.bytes : 0;
            return rested;
        });
        std::erase_if(_decoded, [&](const Decoded& decoded) { return _frame - decoded.used > DecodedRest; });
        std::erase_if(_asked, [&](const auto& asked) { return asked.second.last + 1 < _frame; });
    }
    while (_bytes > TextureBudget) {
        const auto oldest = std::ranges::min_element(_entries, {}, [](const auto& entry) { return entry.second.used; });
        if (oldest->second.used == _frame)
            break;
        _bytes -= oldest->second.bytes;
        _entries.erase(oldest);
    }
    ++_frame;
    _bytesReadThisFrame = 0;
}

const Texture* TextureCache::Get(ImageId image, bool grey, float scale)
{
    if (!_fullLevels.contains(image))
        Decode(image);
    const std::optional<int> fullLevel = _fullLevels[image];
    if (!fullLevel)
        return nullptr;

    const Key key{image, grey, std::min(LevelFor(scale * LeastTexelsPerPixel), *fullLevel)};
    const auto found = _entries.find(key);
    Entry* entry = found != _entries.end() ? &found->second : nullptr;
    // A pop-up that springs open, or a screen that zooms, goes through a new size every few frames, the largest of them
    // for a few frames only: made each time, they held 10 MB of textures beside those at rest.
    if (!entry && !IsSettled(key))
        entry = StandInFor(key, key.level - 1, key.level + 1, _frame - 1);
    if (!entry && _bytesReadThisFrame > ReadBudgetPerFrame)
        entry = StandInFor(key, key.level - 2, int(HighestLevel), 0);
    if (!entry)
        entry = Make(key);
    if (!entry)
        return nullptr;
    entry->used = _frame;
    return entry->texture.get();
}

TextureCache::Entry* TextureCache::Make(Key key)
{
    const Bitmap* full = Decode(key.image);
    if (!full)
        return nullptr;
    _bytesReadThisFrame += full->Bytes();

    const Base::Vec2 size = _images.SizeOf(key.image) * std::exp2(float(key.level) / 2);
    const int width = std::min(int(std::ceil(size.x)), full->width);
    const int height = std::min(int(std::ceil(size.y)), full->height);
    Bitmap bitmap = width == full->width && height == full->height ? *full : full->Resized(width, height);
    if (key.grey)
        bitmap.RemoveColor();

    const std::size_t bytes = bitmap.Bytes();
    Entry& entry = _entries[key] = {_surface.CreateTexture(std::move(bitmap)), bytes, _frame};
    _bytes += bytes;
    return &entry;
}

bool TextureCache::IsSettled(const Key& key)
{
    Asked& asked = _asked.try_emplace(key, Asked{_frame, _frame}).first->second;
    if (asked.last + 1 < _frame)
        asked.since = _frame;
    asked.last = _frame;
    return _frame - asked.since >= SizeSettles;
}

// When many pictures change size at once, as in a pop-up that springs open, some wait for a later frame and make do
// with the nearest size that they had before: the smallest larger one, or else the largest smaller one, between the
// two levels and drawn since that frame.
TextureCache::Entry* TextureCache::StandInFor(const Key& key, int lowestLevel, int highestLevel,
    std::uint64_t drawnSince)
{
    Entry* nearest = nullptr;
    const auto end = _entries.upper_bound({key.image, key.grey, highestLevel});
    for (auto other = _entries.lower_bound({key.image, key.grey, lowestLevel}); other != end; ++other) {
        if (other->second.made == _frame || other->second.used < drawnSince)
            continue;
        nearest = &other->second;
        if (other->first.level > key.level)
            break;
    }
    return nearest;
}

const Bitmap* TextureCache::Decode(ImageId image)
{
    const auto known = std::ranges::find(_decoded, image, &Decoded::image);
    if (known != _decoded.end()) {
        _decoded.splice(_decoded.begin(), _decoded, known);
        known->used = _frame;
        return &known->bitmap;
    }

    try {
        _decoded.push_front({image, Bitmap::LoadPng(_images.PathOf(image)), _frame});
    } catch (const std::runtime_error& error) {
        _console.Write(Console::Level::Error, error.what());
        _fullLevels[image] = std::nullopt;
        return nullptr;
    }
    const Bitmap& bitmap = _decoded.front().bitmap;
    _fullLevels[image] = LevelFor(float(bitmap.width) / _images.SizeOf(image).x);

    std::size_t kept = 0;
    _decoded.remove_if(
        [&](const Decoded& other) { return (kept += other.bitmap.Bytes()) > DecodedBudget && other.image != image; });
    return &bitmap;
}

} // namespace Platform
