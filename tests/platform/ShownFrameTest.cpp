#include "platform/render/ShownFrame.h"

#include "platform/Display.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

// A frame of a box and a label whose glyphs live in `letters`, as they live in a text node.
DrawList Frame(const std::vector<Glyph>& letters, Base::Color box = Base::White)
{
    DrawList frame{CanvasSize, {}};
    frame.commands.push_back({{}, {0, 0, CanvasSize.x, CanvasSize.y}, 1, BoxCommand{{0, 0, 100, 50}, box, box}});
    frame.commands.push_back({{}, {0, 0, CanvasSize.x, CanvasSize.y}, 1, TextCommand{letters, FontId::Title, 36}});
    return frame;
}

TEST(ShownFrameTest, DrawsOnlyWhatChanged)
{
    std::vector<Glyph> letters{{U'4', {0, 40}, Base::White}, {U'2', {20, 40}, Base::White}};
    ShownFrame shown;
    EXPECT_TRUE(shown.Replace(Frame(letters)));
    EXPECT_FALSE(shown.Replace(Frame(letters)));

    // A label that changes in the same storage, as a counter does from one frame to the next.
    letters[1].codePoint = U'3';
    EXPECT_TRUE(shown.Replace(Frame(letters)));
    EXPECT_FALSE(shown.Replace(Frame(letters)));

    // The glyphs are kept, not pointed at: the node may free them once the frame is drawn.
    std::vector<Glyph> copy = letters;
    letters.assign(2, Glyph{U'x', {}, Base::White});
    EXPECT_FALSE(shown.Replace(Frame(copy)));

    EXPECT_TRUE(shown.Replace(Frame(copy, Base::Color{1, 0, 0, 1})));
    shown.Forget();
    EXPECT_TRUE(shown.Replace(Frame(copy, Base::Color{1, 0, 0, 1})));
}

} // namespace
} // namespace Platform
