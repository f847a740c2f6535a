#pragma once

// Everything below assets/art: the recipes, and the parts and palettes they name. It turns a recipe into one
// self-contained SVG document, so a picture is out of date exactly when that text has changed.

#include "artbaker/Palettes.h"
#include "artbaker/Part.h"
#include "artbaker/Recipe.h"

#include <filesystem>
#include <map>

namespace ArtBaker {

struct Picture {
    Recipe recipe;
    std::string svg;
};

class Studio {
public:
    /// Reads all palettes and recipe tables. Parts are read when first used.
    explicit Studio(std::filesystem::path folder);

    /// Every picture that is to be baked, in the order of the tables.
    std::vector<Picture> ComposeAll();

private:
    struct Document;
    /// What a layer hands down to the parts in it.
    struct Finish {
        /// The weakest first.
        std::vector<std::string> palettes;
        std::optional<double> outline;
    };

    std::string Compose(const Recipe& recipe);
    std::string Stack(const Recipe& recipe, const Finish& finish, Document& document);
    std::string Draw(const Layer& layer, const Recipe& recipe, Finish finish, Document& document);
    const Recipe& FindRecipe(const std::string& key) const;
    const Part& FindPart(const std::string& source);

    std::filesystem::path _folder;
    Palettes _palettes;
    std::vector<Recipe> _recipes;
    std::map<std::string, size_t> _recipeIndexes;
    std::map<std::string, Part> _parts;
};

} // namespace ArtBaker
