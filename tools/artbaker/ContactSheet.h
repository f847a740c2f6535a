#pragma once

// Many pictures side by side with their names under them, for judging art by eye.

#include "artbaker/Studio.h"

namespace ArtBaker {

struct ContactSheet {
    /// Takes the pictures whose name, or folder/name, starts with one of these. None takes all.
    std::vector<std::string> prefixes;
    /// Takes only the pictures of this recipe table: "ui" or "ui.txt".
    std::string table;
    int cellPixels = 128;
    int columns = 12;
    std::string background = "#5543B5";

    void Write(const std::vector<Picture>& pictures, const std::filesystem::path& file) const;
};

} // namespace ArtBaker
