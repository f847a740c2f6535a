/*
 * Assembles the kit's containers from nodes, boxes and layout settings, to which callers add
 * children. Most are plain chains, but a dialog also acts when it wakes: it puts a dimmer beside
 * itself in its parent and scales up. Header and Footer draw the edge that meets the page with the
 * same outline strip.
 */
#include "ui/kit/Surfaces.h"

#include "engine/tweens/Tween.h"
#include "platform/Display.h"
#include "ui/kit/Pictures.h"

namespace kit {
namespace {

constexpr float DialogWidth = 960;

class DialogBox : public Box {
public:
    DialogBox() : Box(Raised(Palettes::Paper, Radius::Dialog)) {}

protected:
    // The dimmer has to be a sibling, so that it neither pops in nor is limited to the window.
    void Awake() override
    {
        // Index 0 puts the dimmer before the parent's other children, so it lies behind the
        // dialog. The dialog needs a parent by the time it wakes.
        Parent()->Add(Dimmer()).SetSiblingIndex(0);
        SetScale(0.8f);
        Tweens::Scale(*this, 1, 0.22f).SetEase(Ease::OutBack);
    }
};

Element<Box> Edge(Vec2 anchor)
{
    return Make<Box>(Ink).FillWidth().Height(Outline).At(anchor);
}

} // namespace

Element<Node> Grid(int columns)
{
    return Make().AsGrid(columns, 16).FillWidth();
}

Element<Node> Spacer()
{
    return Make().Fill();
}

Element<ScrollView> ScrollList(Element<Node> content)
{
    return Make<ScrollView>(Axis::Vertical, std::move(content)).Fill();
}

Element<Box> Surface(const BoxStyle& style)
{
    return Make<Box>(style).AsColumn(16).Padding(24).FillWidth();
}

Element<Box> Dimmer()
{
    return Make<Box>(Dim).Cover().BlockInput().Named("Dimed");
}

Element<Box> DialogFrame(Element<Text> ribbon)
{
    // The top padding makes room for the ribbon, which is raised 88 units, and the bottom one adds
    // the lip: 48 + 14 = 62.
    return Make<DialogBox>()
        .Named("Dialog")
        .Width(DialogWidth)
        .Margin({0, 80, 0, 0})
        .AsColumn(32)
        .Padding({48, 128, 48, 48 + Lip})
        .BlockInput()
        .With(ribbon.At(Anchor::Top, {0, -88}));
}

Element<Box> Page()
{
    auto pattern = Make<Image>(Sprite::Named("ui/egg-pattern")).Cover().Alpha(0.5f);
    // Both axes divide by the picture's width, so it repeats at one scale: a picture 270 wide on a
    // 1080 x 1920 canvas gives 4 across and about 7.1 down.
    const Vec2 repeats = Platform::CanvasSize / pattern->GetSprite().Size().x;
    pattern->SetTextureRect({0, 0, repeats.x, repeats.y});
    pattern.At(Anchor::Top).Size(Platform::CanvasSize.x, Platform::CanvasSize.y)->SetName("Pattern");
    return Make<Box>(Dusk)
        .Named("Page")
        .Fill()
        .BlockInput()
        .AsColumn(0)
        .Align(Anchor::Top)
        .With(Make().Cover().Clip().With(pattern));
}

Element<Node> Header(std::string_view scenery, float height)
{
    // The wide left padding keeps the children off the scenery's picture: at a width of 1080 they
    // get 1080 - 480 - 32 = 568.
    return Make()
        .Named("Header")
        .FillWidth()
        .Height(height)
        .AsColumn(12)
        .Padding({480, 16, ScreenMargin, 16})
        .With(Backdrop(scenery), Edge(Anchor::Bottom));
}

Element<Box> Footer()
{
    return Make<Box>(Night)
        .Named("Footer")
        .FillWidth()
        .AsRow(24)
        .Align(Anchor::Left)
        .Padding({ScreenMargin, 24, ScreenMargin, 28})
        .With(Edge(Anchor::Top));
}

} // namespace kit
