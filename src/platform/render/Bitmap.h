#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// Red, green and blue are premultiplied by alpha, so that filtering never drags in the colour of what cannot be seen.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// Pixels in memory, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(std::size_t(columns) * rows) {}

    // Both throw std::runtime_error. Saving is for opaque pictures, and leaves alpha out.
    static Bitmap LoadPng(const std::string& path);
    void SavePng(const std::string& path) const;

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    std::size_t Bytes() const { return pixels.size() * sizeof(Pixel); }

    // Each new pixel is the average of the area that it covers.
    Bitmap Resized(int newWidth, int newHeight) const;

    void RemoveColor();

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace Platform
