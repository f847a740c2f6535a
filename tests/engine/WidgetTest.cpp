/*
 * Drives widgets with pointer, key, wheel and text events, and checks what they report or draw.
 * Events are pushed to the fake display and handled when a frame runs, so Send steps the runtime
 * after each push. Logging buttons and Watcher nodes append words to the fixture's log, which
 * makes the order of callbacks, and the absence of one, visible as a single string.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "support/RuntimeTest.h"

using namespace Engine;
using Base::Vec2;
using Kind = Platform::InputEvent::Kind;
using Platform::Key;

namespace {

// Nodes added without an anchor lie under this point, so a tap here reaches them.
constexpr Vec2 Middle{540, 960};

// Writes a word for each event it hears. The log is borrowed, not owned, so it must outlive the
// node.
struct Watcher : Node {
    Watcher(std::string* log, std::initializer_list<Gesture> gestures) : log(log) { Listen(gestures); }

    void OnPointerDown(const PointerEvent&) override { *log += "down "; }
    void OnPointerUp(const PointerEvent&) override { *log += "up "; }
    void OnPointerExit(const PointerEvent&) override { *log += "exit "; }
    void OnPointerClick(const PointerEvent&) override { *log += "click "; }
    void OnEndDrag(const PointerEvent&) override { *log += "end "; }
    void OnDrop(const PointerEvent& event) override { *log += "drop:" + event.dragged->Name() + " "; }

    std::string* log;
};

struct WidgetTest : RuntimeTest {
    // The name is captured by value because a click comes long after this call has returned.
    Element<Button> Logging(std::string name)
    {
        return Make<Button>().Size(200).OnClick([this, name] { log += name + " "; });
    }

    void Drag(Vec2 from, Vec2 to)
    {
        Pointer(Kind::PointerDown, from);
        // Moves in ten steps, as a finger does, and the tenth lands exactly on the target because
        // 10 / 10 is 1.
        for (int step = 1; step <= 10; ++step)
            Pointer(Kind::PointerMove, Base::Lerp(from, to, float(step) / 10));
        Pointer(Kind::PointerUp, to);
    }

    void Send(Platform::InputEvent event)
    {
        platform.display.Push(std::move(event));
        Step();
    }

    // Text must be the last thing drawn: std::get throws std::bad_variant_access when the last
    // command holds another shape.
    std::vector<Platform::Glyph> DrawnGlyphs()
    {
        const auto glyphs = std::get<Platform::TextCommand>(runtime.Draw().commands.back().shape).glyphs;
        return {glyphs.begin(), glyphs.end()};
    }

    std::string log;
};

TEST_F(WidgetTest, APressEndsWithUpAndExitAndClicksOnlyWhereItBegan)
{
    root.Add(Make<Watcher>(&log, std::initializer_list<Gesture>{Gesture::Press}).Size(200));
    Tap(Middle);
    // Reads the log and empties it, so the drag below starts from nothing.
    EXPECT_EQ(std::exchange(log, ""), "down up click exit ");
    Drag(Middle, {100, 100});
    // The finger leaves the node before it is lifted, so exit comes ahead of up and there is no
    // click.
    EXPECT_EQ(log, "down exit up ");
}

TEST_F(WidgetTest, AClickMayReplaceItselfAndDestroyItsButton)
{
    Button& button = root.Add(Make<Button>().Size(200));
    // A hundred characters don't fit the inline buffer of common string implementations, so the
    // capture lives on the heap. Reading it after both calls requires the running callback to stay
    // alive while it replaces itself and destroys its button.
    button.SetOnClick([&, captured = std::string(100, 'x')] {
        button.SetOnClick({});
        button.Destroy();
        log = captured.substr(0, 3);
    });
    Tap(Middle);
    Tap(Middle);
    EXPECT_EQ(log, "xxx");
}

TEST_F(WidgetTest, ADimmerCoversAButtonUntilThatIsLifted)
{
    Button& button = root.Add(Logging("button"));
    button.SetAnswersBackKey(true);
    // Added after the button and so drawn over it, this node holds back both the tap and the back
    // key until the button's draw order rises to 1.
    root.Add(Make().Fill().BlockInput());
    Tap(Middle);
    Send({.kind = Kind::Key, .key = Key::Back});
    EXPECT_EQ(log, "");
    button.SetDrawOrder(1);
    Tap(Middle);
    Send({.kind = Kind::Key, .key = Key::Back});
    EXPECT_EQ(log, "button button ");
}

TEST_F(WidgetTest, ALastResortAnswersTheBackKeyOnlyWhenNoOtherButtonDoes)
{
    Button& page = root.Add(Logging("page").At(Anchor::Center, {-250, 0}));
    page.SetAnswersBackKey(true);
    // Drawn above the page's own back button, as a tab bar is.
    root.Add(Logging("tab").At(Anchor::Center, {250, 0})).SetAnswersBackKeyLast(true);
    Send({.kind = Kind::Key, .key = Key::Back});
    page.SetActive(false);
    Send({.kind = Kind::Key, .key = Key::Back});
    EXPECT_EQ(log, "page tab ");
}

TEST_F(WidgetTest, ASmallButtonReachesFurtherButNotOverItsNeighbour)
{
    root.Add(Logging("large").At(Anchor::Center, {-120, 0}));
    // The small button reaches 65 to each side instead of 20, so a tap 60 to the right hits it. A
    // tap 60 to the left is within that reach too, but lies on the large button, which spans -220
    // to -20 and keeps it.
    root.Add(Logging("small").Size(40)).SetMinimumTouchSize(130);
    Tap(Middle + Vec2{60, 0});
    Tap(Middle - Vec2{60, 0});
    EXPECT_EQ(log, "small large ");
}

TEST_F(WidgetTest, TheDropNamesTheDraggedNodeAndComesBeforeTheDragsEnd)
{
    root.Add(Make<Watcher>(&log, std::initializer_list<Gesture>{Gesture::Drop}).Size(200).At(Anchor::TopLeft));
    root.Add(Make<Watcher>(&log, std::initializer_list<Gesture>{Gesture::Drag}).Size(200).Named("egg"));
    Drag(Middle, {100, 100});
    EXPECT_EQ(log, "drop:egg end ");
}

TEST_F(WidgetTest, AScrollViewCancelsTheClickGlidesAndSettlesInsideItsContent)
{
    auto list = Make().AsColumn(0);
    for (int row = 0; row < 10; ++row)
        list->Add(Logging(std::to_string(row)));
    auto& view = root.Add(Make<ScrollView>(Axis::Vertical, std::move(list)).Size(400, 600));

    // The view is 600 high and ends 300 below the middle, so this tap falls on a row that is
    // clipped away.
    Tap(Middle + Vec2{0, 400});
    Drag(Middle, Middle - Vec2{0, 200});
    EXPECT_EQ(log, "") << "a clipped or dragged button was clicked";
    Pass(0.5);
    // The finger moved only 200; the rest is the glide after its release.
    EXPECT_GT(view.Offset(), 300);

    Send({.kind = Kind::Wheel, .position = Middle, .wheel = -100});
    Drag(Middle, Middle - Vec2{0, 200});
    Pass(2);
    // Ten rows of 200 make 2000, less the 600 in view. The middle then lies at 1400 + 300 = 1700,
    // inside row 8, which spans 1600 to 1800.
    EXPECT_EQ(view.Offset(), 1400);
    Tap(Middle);
    EXPECT_EQ(log, "8 ");
}

TEST_F(WidgetTest, ASliderFollowsTheFingerWithinItsRange)
{
    Slider& slider = root.Add(Make<Slider>().Size(440, 100));
    slider.MakeDraggable(20);
    Tap(Middle + Vec2{100, 0});
    // With 20 kept free at each end, 400 of the 440 are track: 0.5 + 100 / 400 = 0.75.
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    Drag(Middle, {0, 0});
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(WidgetTest, AnInputFieldEditsByCodePointsWithinItsLimit)
{
    auto& field = root.Add(Make<InputField>("Name", TextStyle()).Size(600, 130));
    field.SetCharacterLimit(5);
    // The field has no focus yet, so none of this text may turn up in the result.
    Send({.kind = Kind::Text, .text = "unfocused"});
    Tap(field);
    Send({.kind = Kind::Text, .text = "añ🥚"});
    Send({.kind = Kind::Key, .key = Key::Left});
    Send({.kind = Kind::Key, .key = Key::Backspace});
    platform.device.SetClipboard("é\nxyz");
    Send({.kind = Kind::Key, .key = Key::Paste});
    // Left puts the caret before the egg and Backspace removes the whole ñ, leaving two code
    // points. The paste drops its line break and has room for three more, so the z is lost.
    EXPECT_EQ(field.GetText(), "aéxy🥚");
    field.Destroy();
    // Destroying the focused field also ends the display's text input.
    EXPECT_FALSE(platform.display.textInput);
}

TEST_F(WidgetTest, OnlyARichTextReadsColourTagsAndBrokenOnesAreShown)
{
    // A tag that can be read is hidden even when its partner is missing; one that can't be read
    // stays in the text as typed.
    const std::pair<const char*, const char*> cases[] = {{"a<color=#F00>b</color>c", "abc"},
        {"<color=red>open", "open"}, {"stray</color>", "stray"}, {"<color=#GG>x", "<color=#GG>x"},
        {"1 < 2 <color=", "1 < 2 <color="}};
    for (const auto& [source, shown] : cases) {
        EXPECT_EQ(Make<Text>(source, TextStyle()).Rich()->PlainText(), shown);
        EXPECT_EQ(Make<Text>(source, TextStyle())->PlainText(), source);
    }
    root.Add(Make<Text>(cases[0].first, TextStyle()).Rich());
    const auto glyphs = DrawnGlyphs();
    // The short form #F00 doubles each digit, and the closing tag brings the style's own white
    // back for the c.
    EXPECT_EQ(glyphs.at(1).color, Base::Color::Hex(0xFF0000));
    EXPECT_EQ(glyphs.at(2).color, Base::White);
}

TEST_F(WidgetTest, ATextWrapsThenShrinksThenIsCutShort)
{
    Text& text = root.Add(Make<Text>("egg egg egg", TextStyle{.size = 60}).Wrap());
    const Vec2 oneLine = text.Size();
    text.SetWidth(oneLine.x * 0.8f);
    // Four fifths of the width hold two of the three words, so the last one goes to a second line.
    EXPECT_FLOAT_EQ(text.Size().y, 2 * oneLine.y);

    text.SetWraps(false);
    EXPECT_FALSE(text.IsCutShort());
    // Without wrapping, the same width is met by drawing the line smaller, with no letter lost.
    EXPECT_LT(DrawnGlyphs().back().pen.x, oneLine.x * 0.8f);

    text.SetWidth(oneLine.x * 0.3f);
    EXPECT_TRUE(text.IsCutShort());
    // At three tenths of the width shrinking is no longer enough, and the line ends in an
    // ellipsis.
    EXPECT_EQ(DrawnGlyphs().back().codePoint, U'\u2026');
}

} // namespace
