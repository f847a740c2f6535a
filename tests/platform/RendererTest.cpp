/*
 * Draws command lists through the renderer onto a software surface and judges the pixels: areas by
 * adding up red, edges by the rows where a colour starts and ends, and flat results by counting
 * one exact colour. The fixture writes its own pictures and their index into a temporary folder
 * before the image index is built from it. Each draw clears the surface and hands back a reference
 * to the same bitmap, so a test that compares two frames has to copy the first.
 */
#include "platform/render/Renderer.h"

#include "platform/Display.h"
#include "platform/common/ImageIndex.h"
#include "platform/common/Installation.h"
#include "platform/headless/Recorders.h"
#include "platform/render/SoftwareSurface.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace Platform {
namespace {

using Base::Affine;
using Base::Rect;
using Base::White;

constexpr int Side = 128; // Of the canvas's top left corner, which is all that these tests look at.
constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel Bright{255, 255, 255, 255};
constexpr double Pi = std::numbers::pi;

// Turns and scales about the origin, then moves the origin to (64, 64), so shapes are written
// around (0, 0). With angle 0 and scale 2 the point (10, 0) lands on (84, 64).
Affine TurnedAtCentre(float angle, float scale = 1)
{
    const float cosine = std::cos(angle) * scale;
    const float sine = std::sin(angle) * scale;
    return {cosine, sine, -sine, cosine, Side / 2.f, Side / 2.f};
}

class RendererTest : public testing::Test {
protected:
    // Every picture is 64 pixels and 64 units square.
    static std::string BakePictures(const std::string& assets)
    {
        std::filesystem::create_directory(assets + "/art");
        std::ofstream index(assets + "/art/index.tsv");
        const auto bake = [&](const std::string& name, auto pixelAt) {
            std::vector<Pixel> pixels;
            // Goes row by row: `at` 130 is x 2, y 2.
            for (int at = 0; at < 64 * 64; ++at)
                pixels.push_back(pixelAt(at % 64, at / 64));
            png_image png{.version = PNG_IMAGE_VERSION, .width = 64, .height = 64, .format = PNG_FORMAT_RGBA};
            png_image_write_to_file(&png, (assets + "/art/" + name + ".png").c_str(), 0, pixels.data(), 0, nullptr);
            index << name << "\t64\t64\n";
        };
        bake("white", [](int, int) { return Bright; });
        // The smallest distance to an edge picks the colour: a red border 8 pixels wide around a
        // blue middle of 48 by 48.
        bake("frame", [](int x, int y) { return std::min({x, y, 63 - x, 63 - y}) < 8 ? Red : Blue; });
        bake("lines", [](int x, int) { return x % 4 == 0 ? Bright : Pixel{}; });
        // Listed in the index but never written as a file, for the test of an unreadable picture.
        index << "lost\t64\t64\n";
        return assets;
    }

    // The clip is the whole canvas, so a test that wants a narrower one sets it afterwards.
    static DrawCommand Command(decltype(DrawCommand::shape) shape, Affine transform = {}, float alpha = 1)
    {
        return {transform, {0, 0, CanvasSize.x, CanvasSize.y}, alpha, shape};
    }

    const Bitmap& Draw(std::vector<DrawCommand> commands)
    {
        surface.Clear(Side, Side);
        // The view is as large as the canvas, so one unit is one pixel, and the surface keeps just
        // the top left 128 by 128 of it.
        renderer.Draw({CanvasSize, std::move(commands)}, {0, 0, int(CanvasSize.x), int(CanvasSize.y)});
        return surface.Pixels();
    }

    // How many pixels' worth of red there is.
    static double Area(const Bitmap& bitmap)
    {
        // A half-covered pixel adds a half, so smoothed edges count by their coverage. Only the
        // red channel is read: white counts as much as red, and blue as nothing.
        double area = 0;
        for (const Pixel& pixel : bitmap.pixels)
            area += pixel.r / 255.0;
        return area;
    }

    // The order of these members matters: the folder must exist when the initialiser of `images`
    // writes the pictures into it, and the renderer is built from the members before it.
    TemporaryFolder folder;
    ImageIndex images{BakePictures(folder.Path())};
    FontSet fonts{DefaultAssetsFolder()};
    RecordingConsole console;
    SoftwareSurface surface;
    Renderer renderer{surface, images, fonts, console};
};

TEST_F(RendererTest, BoxesCoverTheirTrueArea)
{
    // The radius is held to half the side, so 999 on a box of 80 gives a circle of radius 40. A
    // border of 50 on a box of 20 fills it, 400. A fade from white to transparent counts half of
    // 10,000. Scale 2 makes areas four times as large, and a scale of 0 or a width that is not a
    // number draws nothing.
    const struct {
        BoxCommand box;
        Affine transform;
        double area;
    } cases[] = {
        {{{10, 10, 30, 20}, White, White}, {}, 600},
        {{{10.3f, 10.6f, 80, 80}, White, White, 999}, {}, Pi * 40 * 40},
        {{{10, 10, 80, 80}, White, White, 40, 6}, {}, Pi * (40 * 40 - 34 * 34)},
        {{{10, 10, 80, 80}, White, White, 40, 0.5f}, {}, Pi * 79.5 * 0.5},
        {{{10, 10, 20, 20}, White, White, 0, 50}, {}, 400},
        {{{10, 10.4f, 100, 0.25f}, White, White}, {}, 25},
        {{{10, 10, 100, 100}, White, Base::Transparent.WithAlpha(1)}, {}, 5000},
        {{{-20, -10, 40, 20}, White, White, 5}, TurnedAtCentre(0.5f, 2), 4 * (800 - 25 * (4 - Pi))},
        {{{-20, -10, 40, 20}, White, White, 5}, TurnedAtCentre(0.5f, 0), 0},
        {{{0, 0, NAN, 20}, White, White, 5}, {}, 0},
    };
    for (const auto& [box, transform, area] : cases)
        EXPECT_NEAR(Area(Draw({Command(box, transform)})), area, area * 0.01 + 0.5);
}

TEST_F(RendererTest, TrianglesAndSlicesNeitherOverlapNorLeaveGaps)
{
    // Reaches 150 from the centre, while the corners of the surface are about 91 away, so it
    // covers every pixel at any angle. The sliced picture below reaches 45 times 2.1, which is
    // 94.5.
    const Rect beyondTheEdges{-150, -150, 300, 300};
    const ImageId white = images.Find("white");
    for (const float angle : {0.f, 0.3f, float(Pi / 4)}) {
        for (const DrawCommand& command :
            {Command(BoxCommand{beyondTheEdges, White, White, 40}, TurnedAtCentre(angle), 0.5f),
                Command(ImageCommand{beyondTheEdges, white, White, {0.3f, -2, 9, 9}}, TurnedAtCentre(angle), 0.5f),
                Command(ImageCommand{.rect = {-45, -45, 90, 90}, .image = white, .slices = Base::Insets::All(30)},
                    TurnedAtCentre(angle, 2.1f), 0.5f)}) {
            // White at half alpha over black gives 128. A pixel covered by two triangles would
            // come to about 191, and one in a gap would stay darker than 128.
            EXPECT_EQ(std::ranges::count(Draw({command}).pixels, Pixel{128, 128, 128, 255}), Side * Side) << angle;
        }
    }
}

TEST_F(RendererTest, SlicesKeepTheirSizeUntilCramped)
{
    ImageCommand frame{.rect = {0, 0, 120, 40}, .image = images.Find("frame"), .slices = Base::Insets::All(16)};
    // The red border keeps its 8 pixels, which leaves a blue middle of 104 by 24.
    EXPECT_NEAR(Area(Draw({Command(frame)})), 120 * 40 - 104 * 24, 2);
    // Two slices of 16 need 32 but have 16, so they shrink to half: the border becomes 4 wide and
    // the middle 112 by 8.
    frame.rect.height = 16;
    EXPECT_NEAR(Area(Draw({Command(frame)})), 120 * 16 - 112 * 8, 40);
    frame.grey = true;
    // Grey goes by perceived brightness, in which red weighs about 0.299: 255 becomes 76.
    EXPECT_EQ(Draw({Command(frame)}).At(60, 1), (Pixel{76, 76, 76, 255}));
}

TEST_F(RendererTest, FillsStartWhereTheyShould)
{
    // `empty` is a part that the fill must not reach. Horizontal fills from the left: 0.255 ends
    // within column 25, so 26 onwards is empty. Vertical fills from the bottom, and radial runs
    // clockwise from the top, so 0.75 leaves the upper left quarter.
    const struct {
        FillMethod method;
        float amount;
        Rect empty;
    } cases[] = {
        {FillMethod::Horizontal, 0.255f, {26, 0, 74, 100}},
        {FillMethod::Vertical, 0.3f, {0, 0, 100, 69}},
        {FillMethod::Radial, 0.125f, {0, 0, 50, 100}},
        {FillMethod::Radial, 0.25f, {0, 51, 100, 49}},
        {FillMethod::Radial, 0.75f, {0, 0, 50, 49}},
    };
    for (const auto& [method, amount, empty] : cases) {
        DrawCommand command = Command(ImageCommand{.rect = {0, 0, 100, 100},
            .image = images.Find("white"),
            .fillAmount = amount,
            .fillMethod = method});
        EXPECT_NEAR(Area(Draw({command})), amount * 10'000, 5) << amount;
        // The same picture, now clipped to the part that should be empty, must draw nothing.
        command.clip = empty;
        EXPECT_EQ(Area(Draw({command})), 0) << amount;
    }
}

TEST_F(RendererTest, AShrunkPictureIsAveragedAndHasNoDarkFringe)
{
    // Eight columns shrink into one pixel and two of them are white, so a quarter of 255, about
    // 64, is left over black.
    const DrawCommand lines = Command(ImageCommand{{0, 0, 8, 8}, images.Find("lines")});
    for (int x = 0; x < 8; ++x)
        EXPECT_NEAR(Draw({lines}).At(x, 4).r, 64, 24);

    // Over white, the see-through columns must not add their own dark colour: every pixel stays
    // exactly white.
    const Bitmap& onWhite = Draw({Command(BoxCommand{{0, 0, Side, Side}, White, White}), lines});
    EXPECT_EQ(std::ranges::count(onWhite.pixels, Bright), Side * Side);
}

TEST_F(RendererTest, AnUnreadablePictureIsReportedOnceAndLeftOut)
{
    // Three frames ask for the same picture, yet the console gets a single line.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Draw({Command(ImageCommand{{0, 0, 64, 64}, images.Find("lost")})}).At(5, 5), Black);
    EXPECT_EQ(console.lines.size(), 1u);
    EXPECT_TRUE(console.Contains("lost.png"));
}

TEST_F(RendererTest, TextHasItsOutlineAroundItAndItsShadowBelow)
{
    const Glyph letter[] = {{'H', {30, 90}, White}};
    const auto extentOf = [&](Pixel color, Affine transform) {
        const Bitmap& bitmap =
            Draw({Command(TextCommand{letter, FontId::Title, 80, 8, 5, Base::Color::Hex(0x0000FF)}, transform)});
        // Only exact matches count, so blended edge pixels are passed over, hence the tolerance of
        // 2 rows. The second search runs from the end: a last match at index 11,519 has 4,864
        // pixels after it, 38 whole rows, which gives 128 - 38 = 90, one past its row.
        const auto first = std::ranges::find(bitmap.pixels, color) - bitmap.pixels.begin();
        const auto after = std::find(bitmap.pixels.rbegin(), bitmap.pixels.rend(), color) - bitmap.pixels.rbegin();
        return std::pair{double(first / Side), double(Side - after / Side)};
    };

    // The baseline is at 90. The outline reaches 8 above the capital's top and 8 below the
    // baseline, and the shadow 5 further: 103 at full scale, 72.1 at 0.7.
    const float top = 90 - 80 * fonts.CapHeight(FontId::Title);
    for (const float scale : {1.f, 0.7f}) {
        const Affine scaled{scale, 0, 0, scale};
        EXPECT_NEAR(extentOf(Bright, scaled).first, top * scale, 2);
        EXPECT_NEAR(extentOf(Bright, scaled).second, 90 * scale, 2);
        EXPECT_NEAR(extentOf(Blue, scaled).first, (top - 8) * scale, 2);
        EXPECT_NEAR(extentOf(Blue, scaled).second, (90 + 8 + 5) * scale, 2);
    }
}

TEST_F(RendererTest, TextSurvivesTheGlyphAtlasFillingUpInTheMiddleOfAFrame)
{
    const Glyph word[] = {{'E', {5, 60}, White}, {'g', {45, 60}, White}, {U'🥚', {70, 60}, White}};
    const DrawCommand text = Command(TextCommand{word, FontId::Body, 50});
    // A copy, since the next draw overwrites the surface's bitmap.
    const std::vector<Pixel> alone = Draw({text}).pixels;

    // Far outside the 128 by 128 corner, these letters use up atlas space without changing a
    // visible pixel.
    const Glyph outOfSight[] = {{'W', {500, 500}, White}, {'M', {500, 500}, White}};
    std::vector<DrawCommand> crowd{text};
    // 126 sizes of two letters ask for 252 large glyphs after the text, whose own glyphs must
    // still come out right.
    for (int size = 130; size < 256; ++size)
        crowd.push_back(Command(TextCommand{outOfSight, FontId::Body, float(size)}));

    EXPECT_TRUE(Draw(crowd).pixels == alone);
    EXPECT_TRUE(Draw({text}).pixels == alone);
}

} // namespace
} // namespace Platform
