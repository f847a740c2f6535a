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
constexpr std::size_t DecodedBudget = 24 * Megabyte; // A picture that is growing on screen is soon needed again.
constexpr std::size_t ReadBudgetPerFrame = 2 * Megabyte;

constexpr float LowestLevel = -8;
constexpr float HighestLevel = 8;

int LevelFor(float texelsPerUnit)
{
    return int(std::fmax(std::fmin(std::ceil(2 * std::log2(texelsPerUnit)), HighestLevel), LowestLevel));
}

} // namespace

void TextureCache::BeginFrame()
{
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
    if (!entry && _bytesReadThisFrame > ReadBudgetPerFrame)
        entry = StandInFor(key);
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

// When many pictures change size at once, as in a pop-up that springs open, some wait for a later frame and make do
// with the nearest size that they had before.
TextureCache::Entry* TextureCache::StandInFor(const Key& key)
{
    Entry* nearest = nullptr;
    const auto end = _entries.upper_bound({key.image, key.grey, int(HighestLevel)});
    for (auto other = _entries.lower_bound({key.image, key.grey, key.level - 2}); other != end; ++other) {
        if (other->second.made == _frame)
            continue;
        nearest = &other->second;
        if (other->first.level > key.level)
            break;
    }
    return nearest;
}

const Bitmap* TextureCache::Decode(ImageId image)
{
    const auto known = std::ranges::find_if(_decoded, [&](const auto& decoded) { return decoded.first == image; });
    if (known != _decoded.end()) {
        _decoded.splice(_decoded.begin(), _decoded, known);
        return &known->second;
    }

    try {
        _decoded.emplace_front(image, Bitmap::LoadPng(_images.PathOf(image)));
    } catch (const std::runtime_error& error) {
        _console.Write(Console::Level::Error, error.what());
        _fullLevels[image] = std::nullopt;
        return nullptr;
    }
    const Bitmap& bitmap = _decoded.front().second;
    _fullLevels[image] = LevelFor(float(bitmap.width) / _images.SizeOf(image).x);

    std::size_t kept = 0;
    _decoded.remove_if(
        [&](const auto& other) { return (kept += other.second.Bytes()) > DecodedBudget && other.first != image; });
    return &bitmap;
}

} // namespace Platform
