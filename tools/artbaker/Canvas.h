#pragma once

// A bitmap that SVG documents are drawn on: the one place that knows the renderer. Each thread may have its own.

#include <filesystem>
#include <memory>
#include <string_view>

namespace ArtBaker {

class Canvas {
public:
    /// Starts out transparent.
    Canvas(int width, int height);
    ~Canvas();

    /// Fits the document into the rectangle, keeping its shape. What it draws outside its view box is cut off.
    void Draw(std::string_view svg, double left, double top, double width, double height);

    /// The raw bytes, good for telling two pictures apart.
    std::string_view Pixels() const;

    /// Writes a PNG with straight alpha.
    void Save(const std::filesystem::path& file) const;

private:
    struct Surface;
    std::unique_ptr<Surface> _surface;
};

} // namespace ArtBaker
