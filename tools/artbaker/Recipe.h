#pragma once

// A recipe says how one picture is stacked from parts. docs/art.md describes the tables they are written in.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ArtBaker {

struct Pair {
    double x = 0;
    double y = 0;
};

struct Layer {
    /// A part ("icon/gold"), one group of a sheet ("icon/symbols#heart") or another recipe ("@ui/heart").
    std::string source;
    std::vector<std::string> palettes;
    Pair move;
    Pair scale{1, 1};
    double degrees = 0;
    bool flipped = false;
    double opacity = 1;
    /// Replaces the part's own outline width, so that a small copy can keep a bold edge.
    std::optional<double> outline;
};

struct Recipe {
    /// File and line, for errors.
    std::string place;
    std::string folder;
    std::string name;
    /// In canvas units.
    Pair size;
    /// Pixels to a canvas unit. Zero for a recipe that only serves as a layer of others.
    double pixelScale = 0;
    std::vector<std::string> palettes;
    /// Back to front.
    std::vector<Layer> layers;

    std::string Key() const { return folder + "/" + name; }
    bool IsBaked() const { return pixelScale > 0; }
};

/// Reads one table. Throws an ArtError that names `fileName` and the line.
std::vector<Recipe> ParseRecipes(std::string_view table, const std::string& fileName);

} // namespace ArtBaker
