/*
 * Tests the way from recipe text to baked pictures on a tiny set of art. Write lays source files
 * into a temporary folder, Compose adds a recipe file and has Studio turn it into pictures, and
 * BakeTable also bakes them into the output folder. The tests cover the look of the composed
 * layers, which pictures a later run draws again, and the messages for mistakes in a recipe.
 */
#include "artbaker/Canvas.h"
#include "artbaker/Oven.h"
#include "artbaker/Sources.h"

#include <gmock/gmock.h>

#include <cstring>
#include <unistd.h>

namespace ArtBaker {
namespace {

namespace fs = std::filesystem;

// Colours have alpha in the highest byte, then red, green and blue, so a clear pixel is 0.
constexpr uint32_t Clear = 0;
constexpr uint32_t Red = 0xFFFF0000;
constexpr uint32_t Green = 0xFF00FF00;
constexpr uint32_t Blue = 0xFF0000FF;

/// The art here is two pixels square, so that a picture can be read as its four corners.
class ArtBakerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The closing brace inside the comment must not end a rule, or the green palette used
        // below would be lost.
        Write("palettes/test.css", ".red .base { fill: #F00; }\n/* Next: } */ .green .base { fill: #0F0; }");
        // The dot sits at x = 10, the left edge of a cell two wide, so it fills the top left
        // corner of its picture. It is blue until a palette colours its class.
        Write("parts/sheet.svg", R"svg(<svg width="20" height="2" data-cell="2 2" fill="#00F">
            <defs><rect id="pixel" width="1" height="1"/></defs>
            <g id="dot" transform="translate(10 0)"><use class="base" href="#pixel"/></g></svg>)svg");
        // The bar fills the bottom row and has no class, so palettes leave it blue.
        Write("parts/bar.svg", R"(<svg width="2" height="2">
            <defs><rect id="pixel" y="1" width="2" height="1"/></defs><use href="#pixel" fill="#00F"/></svg>)");
    }

    void TearDown() override { fs::remove_all(_folder); }

    void Write(const std::string& name, std::string_view text)
    {
        create_directories((_folder / name).parent_path());
        WriteFile(_folder / name, text);
    }

    std::vector<Picture> Compose(const std::string& recipes)
    {
        Write("recipes/test.txt", "[test 2x2 @1]\n" + recipes);
        return Studio(_folder).ComposeAll();
    }

    size_t BakeTable(const std::string& recipes) { return Bake(Compose(recipes), _output); }

    // The process id keeps test processes that run at the same time out of each other's folder. It
    // must be declared before _output, which is built from it.
    const fs::path _folder = fs::path(testing::TempDir()) / ("artbaker-" + std::to_string(getpid()));
    const fs::path _output = _folder / "baked";
};

TEST_F(ArtBakerTest, StacksPlacesAndColoursLayers)
{
    using Corners = std::array<uint32_t, 4>;
    // Corners run from top left to top right, then bottom left to bottom right. In the third case
    // the dot is flipped to the top right, and a quarter turn clockwise takes it to the bottom
    // right. In the last, b has no palette and takes red from a, while c keeps its own green.
    const std::pair<const char*, Corners> cases[] = {
        {"a : sheet#dot", {Blue, Clear, Clear, Clear}},
        {"a red : sheet#dot sheet#dot(flip palette=green)", {Red, Green, Clear, Clear}},
        {"a red : sheet#dot(rotate=90 flip)", {Clear, Clear, Clear, Red}},
        {"a red : bar\n  sheet#dot(move=1,1)", {Clear, Clear, Blue, Red}},
        {"a red : @test/b(move=0,1) @test/c\nb : sheet#dot\nc green : sheet#dot", {Green, Clear, Red, Clear}},
    };
    for (const auto& [recipes, expected] : cases) {
        Canvas canvas(2, 2);
        canvas.Draw(Compose(recipes).front().svg, 0, 0, 2, 2);
        Corners corners;
        std::memcpy(corners.data(), canvas.Pixels().data(), sizeof corners);
        EXPECT_EQ(corners, expected) << recipes;
    }
}

TEST_F(ArtBakerTest, RedrawsOnlyWhatChangedAndRemovesWhatIsGone)
{
    const std::string table = "a red : sheet#dot\nb : bar";
    EXPECT_EQ(BakeTable(table), 2u);
    EXPECT_EQ(BakeTable(table), 0u);

    // Only a uses the red palette, so b is not drawn again.
    Write("palettes/test.css", ".red .base { fill: #E00; }");
    EXPECT_EQ(BakeTable(table), 1u);
    fs::remove(_output / "test/b.png");
    EXPECT_EQ(BakeTable(table), 1u);

    // Dropping a needs no drawing but removes its file. The helper section has no scale in its
    // header, and its picture c is neither drawn nor listed in the index.
    EXPECT_EQ(BakeTable("b : bar\n[helper 2x2]\nc : bar"), 0u);
    EXPECT_FALSE(exists(_output / "test/a.png"));
    EXPECT_EQ(ReadFile(_output / "index.tsv"), "test/b\t2\t2\n");
}

TEST_F(ArtBakerTest, MistakesNameTheirLineOnEveryRun)
{
    // The bar looks the same from both sides, so flipping it repeats a; a move by 9,9 pushes it
    // off the two-pixel picture and leaves that blank.
    const std::pair<const char*, const char*> cases[] = {
        {"b : missing", "cannot read"},
        {"b : sheet#missing", "nothing has the id"},
        {"b mauve : bar", "no palette 'mauve'"},
        {"b : bar(scale=big)", "not a number"},
        {"b : bar(spin=3)", "unknown option"},
        {"b : @test/b", "a layer of itself"},
        {"../b : bar", "only letters"},
        {"a : sheet#dot", "already at"},
        {"b : bar(move=9,9)", "blank"},
        {"b : bar(flip)", "looks the same as a"},
    };
    for (const auto& [line, problem] : cases) {
        const auto bake = [&] { BakeTable(std::string("a : bar\n") + line); };
        const auto message = AllOf(testing::HasSubstr("test.txt:3: "), testing::HasSubstr(problem));
        // The second run finds whatever the first left behind, and must still report the mistake.
        for (int run = 0; run < 2; ++run)
            EXPECT_THAT(bake, testing::ThrowsMessage<ArtError>(message)) << line;
    }
}

} // namespace
} // namespace ArtBaker
