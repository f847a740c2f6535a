#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class ImageId : std::uint32_t { None };

// The baked pictures. Only their index is read at the start; pixels are decoded when a picture is first drawn.
class Images {
public:
    virtual ~Images() = default;

    // By path below the art folder, without the extension: "ui/lock". None when there is no such picture.
    virtual ImageId Find(std::string_view name) const = 0;
    virtual std::string_view NameOf(ImageId image) const = 0;

    // The size it was drawn for, in canvas units.
    virtual Base::Vec2 SizeOf(ImageId image) const = 0;
};

enum class FontId : std::uint8_t { Title, Body };

// Font measures, in ems. A character that a font lacks is measured, and drawn, from the fall-back fonts.
class Fonts {
public:
    virtual ~Fonts() = default;

    // How far the pen moves past `codePoint`, with the kerning towards `next` (0 at the end of the text).
    virtual float Advance(FontId font, char32_t codePoint, char32_t next) = 0;

    // The height of a capital letter, by which a line is centred.
    virtual float CapHeight(FontId font) = 0;
};

// The designers' text files.
class Files {
public:
    virtual ~Files() = default;

    // By path below the assets folder: "settings/LoaderConfiguration.json". None when there is no such file.
    virtual std::optional<std::string> Read(std::string_view path) = 0;
};

} // namespace Platform
