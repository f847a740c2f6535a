/*
 * Loads palettes and recipes from the source folder and turns each baked recipe into one SVG
 * document. Compose starts a fresh Document, and Stack and Draw then call each other: Stack walks
 * the layers of a recipe, and Draw either goes down into another recipe or places a part. Markup
 * comes back as return values, while the style rules gather in the shared Document. Parts are read
 * on first use and kept for later pictures.
 */
#include "artbaker/Studio.h"

#include "artbaker/Sources.h"

#include <fmt/core.h>

#include <set>

namespace ArtBaker {
namespace {

void Append(std::vector<std::string>& list, const std::vector<std::string>& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

/// Flips, scales and turns a drawing about its middle, and moves that from the middle of the picture.
std::string Place(const std::string& drawing, Pair drawingSize, const Layer& layer, Pair pictureSize)
{
    // The last transform acts first: centre on the origin, scale, turn, then move. A 32x32 drawing
    // with move 4,-2 in a 128x128 picture gets translate(68 62) in front and translate(-16 -16) at
    // the end. The raw string needs its own delimiter because the text contains a parenthesis
    // followed by a quote.
    return fmt::format(
        R"svg(<g opacity="{}" transform="translate({} {}) rotate({}) scale({} {}) translate({} {})">{}</g>)svg",
        layer.opacity, pictureSize.x / 2 + layer.move.x, pictureSize.y / 2 + layer.move.y, layer.degrees,
        layer.flipped ? -layer.scale.x : layer.scale.x, layer.scale.y, -drawingSize.x / 2, -drawingSize.y / 2, drawing);
}

} // namespace

// State of one picture while it is composed. The part count starts anew for each, so an unchanged
// recipe gives the same text wherever it stands in the tables, and the baker can skip it.
struct Studio::Document {
    std::string css;
    int partCount = 0;
    std::set<const Recipe*> openRecipes;
};

Studio::Studio(std::filesystem::path folder) : _folder(std::move(folder))
{
    for (const auto& file : FindFiles(_folder / "palettes", ".css"))
        _palettes.Add(ReadFile(file), file.string());
    for (const auto& file : FindFiles(_folder / "recipes", ".txt")) {
        for (Recipe& recipe : ParseRecipes(ReadFile(file), file.string())) {
            // The index is the place that the recipe is about to take, so this must come before
            // the push. Keys are unique over all tables, not just within one.
            if (const auto [entry, isNew] = _recipeIndexes.emplace(recipe.Key(), _recipes.size()); !isNew)
                throw ArtError(recipe.place, recipe.Key() + " is already at " + _recipes[entry->second].place);
            _recipes.push_back(std::move(recipe));
        }
    }
    // FindFiles returns nothing for a missing folder, so a mistyped source folder ends here.
    if (_recipes.empty())
        throw ArtError(_folder.string(), "no recipes here");
}

std::vector<Picture> Studio::ComposeAll()
{
    std::vector<Picture> pictures;
    for (const Recipe& recipe : _recipes) {
        // A recipe without a scale makes no picture and is drawn only where another one names it
        // as a layer.
        if (recipe.IsBaked())
            pictures.push_back({recipe, Compose(recipe)});
    }
    return pictures;
}

std::string Studio::Compose(const Recipe& recipe)
{
    Document document;
    // Stack fills document.css as it goes, so it must finish before the text below is put
    // together.
    const std::string layers = Stack(recipe, {recipe.palettes}, document);
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(viewBox="0 0 {} {}"><style>{}</style>{}</svg>)",
        recipe.size.x, recipe.size.y, document.css, layers);
}

std::string Studio::Stack(const Recipe& recipe, const Finish& finish, Document& document)
{
    if (recipe.layers.empty())
        throw ArtError(recipe.place, "no layers");
    // Holds the recipes from the outermost down to this one. Meeting one again means a circle,
    // which would never end.
    if (!document.openRecipes.insert(&recipe).second)
        throw ArtError(recipe.Key() + " is a layer of itself");
    std::string markup;
    for (const Layer& layer : recipe.layers) {
        try {
            markup += Draw(layer, recipe, finish, document);
        } catch (const ArtError& error) {
            // Each level adds its place and layer, so an error deep inside reads as a path from
            // the picture down to the cause.
            throw ArtError(recipe.place, fmt::format("{}: {}", layer.source, error.what()));
        }
    }
    // Closed again, so that two layers of one picture may use the same recipe.
    document.openRecipes.erase(&recipe);
    return markup;
}

// `finish` is a copy, so what this layer adds reaches the recipes and parts below it but not its
// neighbours.
std::string Studio::Draw(const Layer& layer, const Recipe& recipe, Finish finish, Document& document)
{
    // An outline set further in replaces one from further out.
    if (layer.outline)
        finish.outline = layer.outline;
    if (layer.source.starts_with('@')) {
        const Recipe& inner = FindRecipe(layer.source.substr(1));
        // The order decides which colour wins, since later rules override earlier ones: outer
        // palettes first, then those of the inner recipe, then those of the layer.
        Append(finish.palettes, inner.palettes);
        Append(finish.palettes, layer.palettes);
        return Place(Stack(inner, finish, document), inner.size, layer, recipe.size);
    }

    const Part& part = FindPart(layer.source);
    // Serves as both the class for the palette rules and the prefix of the ids. A part that is
    // used twice gets two scopes and can have different colours.
    const std::string scope = fmt::format("part{}-", ++document.partCount);
    Append(finish.palettes, layer.palettes);
    for (const std::string& palette : finish.palettes)
        document.css += _palettes.Rules(palette, scope);
    const std::string drawing = fmt::format(R"(<g class="{}">{}</g>)", scope, part.Markup(scope, finish.outline));
    return Place(drawing, part.Size(), layer, recipe.size);
}

const Recipe& Studio::FindRecipe(const std::string& key) const
{
    const auto found = _recipeIndexes.find(key);
    if (found == _recipeIndexes.end())
        throw ArtError("no such recipe");
    return _recipes[found->second];
}

const Part& Studio::FindPart(const std::string& source)
{
    // The key is the full source, so two groups of one sheet are two entries, and each reads the
    // sheet file once.
    if (const auto found = _parts.find(source); found != _parts.end())
        return found->second;
    const size_t hash = source.find('#');
    const std::string groupId = hash == source.npos ? "" : source.substr(hash + 1);
    Part part(ReadFile(_folder / "parts" / (source.substr(0, hash) + ".svg")), groupId);
    return _parts.emplace(source, std::move(part)).first->second;
}

} // namespace ArtBaker
