/*
 * Makes the kit's texts, with font style, size and colour already chosen. Those in a prose style
 * are set to wrap; the outlined and bold ones are not. BoxedText and RibbonText paint their
 * background first and the lettering over it within one node, so the background follows the size
 * of the text's own bounds.
 */
#include "ui/kit/Labels.h"

#include "engine/scene/Painter.h"
#include "engine/widgets/Sprite.h"

namespace kit {
namespace {

class RibbonText : public Text {
public:
    explicit RibbonText(std::string text) : Text(std::move(text), Outlined(68)) {}

protected:
    void Draw(Painter& painter, Rect bounds) override
    {
        painter.Image({.rect = bounds, .image = _ribbon.Id()});
        Text::Draw(painter, bounds);
    }

private:
    // Looked up once for each text, so that Draw only has to pass its id.
    Sprite _ribbon = Sprite::Named("ui/ribbon");
};

} // namespace

Element<Text> Title(std::string text)
{
    return Make<Text>(std::move(text), Outlined(76));
}
Element<Text> Heading(std::string text)
{
    return Make<Text>(std::move(text), Outlined(56));
}
Element<Text> Number(std::string text)
{
    return Make<Text>(std::move(text), Outlined(44));
}
Element<Text> Label(std::string text)
{
    return Make<Text>(std::move(text), Outlined(34));
}
Element<Text> InkHeading(std::string text)
{
    return Make<Text>(std::move(text), Bold(48));
}
Element<Text> InkNumber(std::string text)
{
    return Make<Text>(std::move(text), Bold(44, Violet));
}
Element<Text> Body(std::string text)
{
    return Make<Text>(std::move(text), Prose()).Wrap();
}
Element<Text> Note(std::string text)
{
    return Make<Text>(std::move(text), Prose(32, Ink.WithAlpha(0.72f))).Wrap();
}
Element<Text> LightNumber(std::string text)
{
    return Make<Text>(std::move(text), Bold(40, White));
}
Element<Text> LightBody(std::string text)
{
    return Make<Text>(std::move(text), Prose(36, White)).Wrap();
}
Element<Text> Quiet(std::string text)
{
    return Make<Text>(std::move(text), Prose(32, Lilac)).Wrap();
}

// Never narrower than it is tall, so that a single digit sits in a circle.
float BoxedText::MeasureWidth()
{
    const Insets padding = GetFlow().padding;
    // The side padding is added to this width later, so it is taken off here. A CountDot gets at
    // least 32 x 1.2 + 16 - 28 = 26.4, and with its 28 of side padding 54.4. That is also its
    // height, taking a line as 1.2 times the font size.
    return std::max(Text::MeasureWidth(), Style().size * 1.2f + padding.Vertical() - padding.Horizontal());
}

void BoxedText::Draw(Painter& painter, Rect bounds)
{
    PaintBox(painter, bounds, _box);
    Text::Draw(painter, bounds);
}

Element<BoxedText> Chip(std::string text, Color color)
{
    return Make<BoxedText>(std::move(text), Bold(34, White), Flat(color, Radius::Round)).Padding(20, 4).Named("Chip");
}

Element<BoxedText> CountDot(std::string text)
{
    // Sits on its parent's upper right corner, 14 out to the right and up.
    return Make<BoxedText>(std::move(text), Bold(32, White), Framed(Alert, Radius::Round))
        .Padding(14, 8)
        .At(Anchor::TopRight, {14, -14})
        .Named("CountDot");
}

Element<BoxedText> Toast(std::string text)
{
    BoxStyle box = Framed(Night.WithAlpha(0.96f), 52, Color::Hex(0x8F7DF0));
    box.outline = 4;
    // The side margin keeps a long message off the screen's edges, where it wraps instead.
    return Make<BoxedText>(std::move(text), Prose(40, White), box)
        .Wrap()
        .Padding(56, 28)
        .Margin(ScreenMargin, 0)
        .Named("Toast");
}

Element<Text> Ribbon(std::string text)
{
    // The ribbon arches, so its lettering sits above the picture's middle.
    return Make<RibbonText>(std::move(text)).Size(820, 204).Padding({124, 20, 124, 56}).Named("Ribbon");
}

Element<Node> Divider(Element<Text> heading, Color rule)
{
    // A function and not a value, as each side of the heading needs a line of its own.
    const auto line = [rule] { return Make<Box>(rule, Radius::Round).FillWidth().Height(6); };
    // Both lines fill the free width in equal shares, which keeps the heading in the middle.
    return Make().AsRow(24).FillWidth().With(line(), std::move(heading), line());
}

} // namespace kit
