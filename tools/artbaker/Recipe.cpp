/*
 * Reads the recipe tables line by line into a flat list of recipes. A section line sets folder,
 * size and scale, and each picture line starts from a copy of the latest section and adds its
 * name, palettes and layers. Indented lines add more layers to the picture before them. The
 * parsing helpers throw errors without a place, and ParseRecipes puts file and line in front.
 */
#include "artbaker/Recipe.h"

#include "artbaker/Sources.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace ArtBaker {
namespace {

constexpr std::string_view Blanks = " \t\r";

/// Folders and names become paths, so they hold nothing that a path gives a meaning to.
std::string CheckedName(const std::string& name)
{
    // The character is taken as unsigned because isalnum is undefined for negative values.
    if (!std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; }))
        throw ArtError(fmt::format("'{}' may hold only letters, digits, - and _", name));
    return name;
}

Pair ParsePair(std::string_view text, std::string_view separator)
{
    const auto numbers = Split(text, separator);
    if (numbers.size() != 2)
        throw ArtError(fmt::format("expected two numbers like 8{}16, not '{}'", separator, text));
    return {ParseNumber(numbers[0]), ParseNumber(numbers[1])};
}

/// Returns what the recipes of the section have in common.
Recipe ParseSection(std::string_view line)
{
    // The brackets count as separators and vanish, so "[ui 64x48 @2]" gives "ui", "64x48" and
    // "@2".
    const auto words = Split(line, "[] \t\r");
    const bool hasScale = words.size() == 3 && words[2].starts_with('@');
    if (words.size() != 2 && !hasScale)
        throw ArtError("a section reads [folder 128x128 @2]");
    Recipe section{.folder = CheckedName(words[0]), .size = ParsePair(words[1], "x")};
    if (hasScale)
        section.pixelScale = ParseNumber(words[2].substr(1));
    // Without an @ the scale stays zero, which marks a recipe that is not baked by itself. A
    // written scale of zero is refused.
    if (section.size.x <= 0 || section.size.y <= 0 || (hasScale && section.pixelScale <= 0))
        throw ArtError("size and scale must be above zero");
    return section;
}

// Options arrive already split at blanks, so a value holds none: "move=4,-2" is one option. If an
// option is given twice, the last one counts.
void ApplyOption(std::string_view option, Layer& layer)
{
    const size_t equals = option.find('=');
    const std::string_view key = option.substr(0, equals);
    // Without an equals sign the key is the whole option and the value is empty, which the options
    // that need numbers then refuse.
    const std::string_view value = equals == option.npos ? "" : option.substr(equals + 1);
    if (option == "flip")
        layer.flipped = true;
    else if (key == "palette")
        layer.palettes = Split(value, "+,");
    else if (key == "move")
        layer.move = ParsePair(value, ",");
    else if (key == "scale" && value.find(',') != value.npos)
        layer.scale = ParsePair(value, ",");
    else if (key == "scale")
        layer.scale.x = layer.scale.y = ParseNumber(value);
    else if (key == "rotate")
        layer.degrees = ParseNumber(value);
    else if (key == "opacity")
        layer.opacity = ParseNumber(value);
    else if (key == "outline")
        layer.outline = ParseNumber(value);
    else
        throw ArtError(fmt::format("unknown option '{}'", option));
}

// Appends to `layers`, so one picture can collect them over several lines. The text
// "icon/gold(flip move=4,-2) @ui/heart" gives two layers, the first with two options.
void ParseLayers(std::string_view text, std::vector<Layer>& layers)
{
    for (size_t start = text.find_first_not_of(Blanks); start != text.npos;) {
        size_t end = text.find_first_of(" \t\r(", start);
        Layer layer{.source = std::string(text.substr(start, end - start))};
        // The source is empty only when the text here starts with an opening parenthesis, as in
        // "icon/gold (flip)".
        if (layer.source.empty())
            throw ArtError("options follow their layer without a space");
        if (end != text.npos && text[end] == '(') {
            const size_t close = text.find(')', end);
            if (close == text.npos)
                throw ArtError("missing )");
            for (const std::string& option : Split(text.substr(end + 1, close - end - 1)))
                ApplyOption(option, layer);
            end = close + 1;
        }
        layers.push_back(std::move(layer));
        // When the source ran to the end of the text, `end` is npos; the search then finds nothing
        // and the loop stops.
        start = text.find_first_not_of(Blanks, end);
    }
}

// Takes the section by value and fills in the copy, so the section stays as it is for the next
// picture.
Recipe ParsePicture(std::string_view line, Recipe recipe)
{
    const size_t colon = line.find(':');
    const auto words = Split(line.substr(0, colon));
    if (colon == line.npos || words.empty())
        throw ArtError("a picture reads Name palettes : layers");
    if (recipe.folder.empty())
        throw ArtError("a section line must come first");
    recipe.name = CheckedName(words.front());
    recipe.palettes.assign(words.begin() + 1, words.end());
    // There may be no layers yet, as indented lines can still bring them. Studio::Stack refuses a
    // recipe that has none in the end.
    ParseLayers(line.substr(colon + 1), recipe.layers);
    return recipe;
}

} // namespace

std::vector<Recipe> ParseRecipes(std::string_view table, const std::string& fileName)
{
    std::vector<Recipe> recipes;
    Recipe section;
    std::istringstream lines{std::string(table)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and remarks count too, so the number matches what an editor shows.
        const std::string place = fmt::format("{}:{}", fileName, ++number);
        // Blanks include \r, so tables with Windows line ends read the same, and a line with
        // nothing else is skipped.
        const size_t indent = line.find_first_not_of(Blanks);
        if (indent == line.npos || line[indent] == '#')
            continue;
        try {
            // Tested before the indent, so a section line may be indented as well.
            if (line[indent] == '[') {
                section = ParseSection(line);
            } else if (indent > 0 && !recipes.empty()) {
                ParseLayers(line, recipes.back().layers);
            } else {
                recipes.push_back(ParsePicture(line, section));
                // The place stays that of the picture's first line, while an error in a later
                // layer line names its own.
                recipes.back().place = place;
            }
        } catch (const ArtError& error) {
            throw ArtError(place, error.what());
        }
    }
    return recipes;
}

} // namespace ArtBaker
