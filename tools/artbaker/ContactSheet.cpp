/*
 * Lays out chosen pictures in a grid, each with its name beneath, and saves them as one PNG. Write
 * first filters by table and name prefix, then works out the size of the sheet from the number
 * left, and finally draws backdrop, pictures and labels on a single Canvas. Labels and backdrop
 * are small SVG documents themselves, so everything goes through Canvas::Draw.
 */
#include "artbaker/ContactSheet.h"

#include "artbaker/Canvas.h"
#include "artbaker/Sources.h"

#include <fmt/core.h>

#include <algorithm>

namespace ArtBaker {
namespace {

constexpr int Gap = 8;
constexpr int LabelHeight = 18;
constexpr double LargestLetter = 13;
// Estimated width of a letter as a share of the font size; Label uses it to fit a name into its
// cell.
constexpr double LetterWidth = 0.52;

// An empty filter lets everything through; if both are set, both must match. Tables are compared
// without folder and extension, and a prefix may match either the name or the key.
bool Takes(const ContactSheet& sheet, const Recipe& recipe)
{
    const auto matches = [&](const std::string& prefix) {
        return recipe.name.starts_with(prefix) || recipe.Key().starts_with(prefix);
    };
    using std::filesystem::path;
    return (sheet.table.empty() || path(recipe.place).stem() == path(sheet.table).stem()) &&
        (sheet.prefixes.empty() || std::any_of(sheet.prefixes.begin(), sheet.prefixes.end(), matches));
}

// The view box has the same size as the target area, so one unit is one pixel.
std::string Document(int width, int height, const std::string& content)
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", width, height,
        content);
}

std::string Label(const std::string& name, int width)
{
    // Long names get smaller letters. At a width of 96, ten letters could be 18.5 high and are
    // held to 13, while twenty get 96 / (0.52 * 20) = 9.2.
    const double size = std::min(LargestLetter, width / (LetterWidth * double(name.size())));
    return Document(width, LabelHeight,
        fmt::format(R"(<text x="50%" y="75%" text-anchor="middle" font-family="Dosis" font-weight="bold" )"
                    R"(font-size="{}" fill="white" stroke="#2B1B47" stroke-width="3" paint-order="stroke">{}</text>)",
            size, name));
}

} // namespace

void ContactSheet::Write(const std::vector<Picture>& pictures, const std::filesystem::path& file) const
{
    // Points into the caller's vector, which stays unchanged during this call.
    std::vector<const Picture*> taken;
    for (const Picture& picture : pictures) {
        if (Takes(*this, picture.recipe))
            taken.push_back(&picture);
    }
    if (taken.empty())
        throw ArtError("no picture matches");

    const int count = int(taken.size());
    const int stepX = cellPixels + Gap;
    const int stepY = cellPixels + LabelHeight + Gap;
    // A sheet with fewer pictures than columns is made narrower. Each step includes one gap, and
    // the extra one closes the right edge: three cells of 96 give 3 * 104 + 8 = 320.
    const int width = std::min(count, columns) * stepX + Gap;
    // Rounds the rows up: nine pictures in four columns give (9 + 3) / 4 = 3. The division has to
    // come before the multiplication, as it does when read from left to right.
    const int height = (count + columns - 1) / columns * stepY + Gap;
    Canvas canvas(width, height);
    const std::string backdrop = fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", background);
    // Has to come first, since later drawings go on top of it.
    canvas.Draw(Document(width, height, backdrop), 0, 0, width, height);
    for (int index = 0; index < count; ++index) {
        // Fills row by row: with four columns, index 5 lands in column 1 of row 1, both counted
        // from zero.
        const int left = Gap + index % columns * stepX;
        const int top = Gap + index / columns * stepY;
        canvas.Draw(taken[index]->svg, left, top, cellPixels, cellPixels);
        canvas.Draw(Label(taken[index]->recipe.name, cellPixels), left, top + cellPixels, cellPixels, LabelHeight);
    }
    canvas.Save(file);
}

} // namespace ArtBaker
