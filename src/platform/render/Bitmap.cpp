/*
 * Reads and writes PNG files through libpng and reworks pictures in memory. Loading multiplies the
 * colours by alpha straight away, so the other methods can take premultiplied pixels for granted.
 * Resizing shares out the old pixels along each axis, sums them as floats and rounds once at the
 * end.
 */
#include "platform/render/Bitmap.h"

#include "platform/render/Channels.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace Platform {
namespace {

// The old pixels under one new pixel, along one axis, each with its share of it.
struct Footprint {
    int first = 0;
    std::vector<float> shares;
};

// New pixel `index` covers the old pixels from index * step to (index + 1) * step, and its shares
// add up to 1. From 3 pixels to 2 the step is 1.5: the first takes 2/3 of old pixel 0 and 1/3 of
// old pixel 1, the second 1/3 of old pixel 1 and 2/3 of old pixel 2.
std::vector<Footprint> Footprints(int oldSize, int newSize)
{
    std::vector<Footprint> footprints(newSize);
    const double step = double(oldSize) / newSize;
    for (int index = 0; index < newSize; ++index) {
        const double from = index * step;
        // The limit stops a rounding error from adding a share of an old pixel past the end.
        const double to = std::min<double>(from + step, oldSize);
        footprints[index].first = int(from);
        for (int old = int(from); old < to; ++old)
            footprints[index].shares.push_back(float((std::min(to, old + 1.0) - std::max<double>(from, old)) / step));
    }
    return footprints;
}

std::uint8_t Multiply(std::uint8_t channel, std::uint8_t alpha)
{
    // Adding 127 rounds to the nearest value, and a channel of 255 becomes exactly alpha.
    return std::uint8_t((channel * alpha + 127) / 255);
}

} // namespace

Bitmap Bitmap::LoadPng(const std::string& path)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, path.c_str())) {
        png.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(int(png.width), int(png.height));
        // A stride of 0 means rows without gaps, as Bitmap stores them, and a Pixel's four bytes
        // lie in the order of PNG_FORMAT_RGBA.
        if (png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) {
            for (Pixel& pixel : bitmap.pixels) {
                const auto [r, g, b, a] = pixel;
                if (a != 255)
                    pixel = {Multiply(r, a), Multiply(g, a), Multiply(b, a), a};
            }
            return bitmap;
        }
    }
    // Both failures above fall through to here. The plus turns the message array into a pointer,
    // which fmt prints as text.
    throw std::runtime_error(fmt::format("Cannot read {}: {}", path, +png.message));
}

void Bitmap::SavePng(const std::string& path) const
{
    std::vector<std::uint8_t> channels;
    channels.reserve(pixels.size() * 3);
    for (const Pixel& pixel : pixels)
        channels.insert(channels.end(), {pixel.r, pixel.g, pixel.b});

    png_image png{.version = PNG_IMAGE_VERSION,
        .width = png_uint_32(width),
        .height = png_uint_32(height),
        .format = PNG_FORMAT_RGB};
    if (!png_image_write_to_file(&png, path.c_str(), 0, channels.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path, +png.message));
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const
{
    const std::vector<Footprint> columns = Footprints(width, newWidth);
    const std::vector<Footprint> rows = Footprints(height, newHeight);
    Bitmap result(newWidth, newHeight);
    // Holds the old rows under one new row, already added up by their shares but still at the old
    // width. The second step then only has to sum across.
    std::vector<Channels> row(width);
    for (int y = 0; y < newHeight; ++y) {
        std::ranges::fill(row, Channels{});
        for (int oldY = rows[y].first; const float share : rows[y].shares) {
            const Pixel* old = &At(0, oldY++);
            for (Channels& sum : row)
                sum += ToChannels(*old++) * share;
        }
        for (int x = 0; x < newWidth; ++x) {
            Channels sum{};
            for (int oldX = columns[x].first; const float share : columns[x].shares)
                sum += row[oldX++] * share;
            result.At(x, y) = ToPixel(sum);
        }
    }
    return result;
}

void Bitmap::RemoveColor()
{
    // The weights add up to 256, so white stays 255, and a premultiplied grey never exceeds its
    // alpha. The sum is complete before the first channel is overwritten.
    for (Pixel& pixel : pixels)
        pixel.r = pixel.g = pixel.b = std::uint8_t((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
}

} // namespace Platform
