/*
 * Paints the kit's bars, slider, switch and text field on top of the engine's widgets. The Paint
 * functions take plain values, so that the progress bar and the slider share one track, and the
 * live toggle and the still picture one switch. Apart from Bar the widget classes stay private
 * here, and callers get them as the engine's base types.
 */
#include "ui/kit/Controls.h"

#include "engine/scene/Painter.h"

namespace kit {
namespace {

constexpr Color Trough = Color::Hex(0x120B30); // Darker than Night, so that a track also shows in a well.
constexpr float KnobSize = 80;
constexpr Vec2 SwitchSize{164, KnobSize};

void PaintBar(Painter& painter, Rect bounds, float value, Color color)
{
    // Thin bars get a thinner rim, so that some track is left: at a height of 12 it is at most 2.
    const float rim = std::min(Outline, bounds.height / 6);
    painter.Box(bounds, Ink, Radius::Round);
    const Rect track = bounds.Inset(rim);
    painter.Box({track, Trough, Night, Radius::Round});
    // Zero has to stop here, because the fill below has a least width. On a track of 300 by 40 a
    // value of 0.05 gives 15, which is widened to 40.
    if (value <= 0)
        return;
    // A sliver still shows as a whole round end.
    const Rect fill{track.x, track.y, std::max(track.width * value, std::min(track.height, track.width)), track.height};
    PaintBox(painter, fill, {.face = color, .radius = Radius::Round, .gloss = White.WithAlpha(0.35f)});
}

void PaintKnob(Painter& painter, Vec2 center, Palette palette)
{
    BoxStyle style = Raised(palette, Radius::Round);
    style.lip = 6;
    style.shadow = 5;
    PaintBox(painter, {center.x - KnobSize / 2, center.y - KnobSize / 2, KnobSize, KnobSize}, style);
}

void PaintSwitch(Painter& painter, Rect bounds, bool on)
{
    BoxStyle track = Framed(on ? Palettes::Buy.face : Palettes::Disabled.lip, Radius::Round);
    track.gloss = White.WithAlpha(0.2f);
    PaintBox(painter, bounds.Inset({0, 6, 0, 6}), track);
    // In a switch 164 wide the knob's middle is at 124 when on and at 40 when off.
    PaintKnob(painter, {on ? bounds.width - KnobSize / 2 : KnobSize / 2, bounds.height / 2}, Palettes::Paper);
}

class KnobbedSlider : public Slider {
protected:
    void Draw(Painter& painter, Rect bounds) override
    {
        // The knob's middle stays half a knob away from either end. In a width of 400 a value of
        // 0.25 puts it at 40 + 0.25 x 320 = 120, and the bar is given 120 / 400 = 0.3, so that the
        // fill ends under the knob.
        const float x = Lerp(KnobSize / 2, bounds.width - KnobSize / 2, Value());
        PaintBar(painter, bounds.Inset({0, 20, 0, 20}), x / bounds.width, Palettes::Secondary.face);
        PaintKnob(painter, {x, bounds.height / 2}, Palettes::Primary);
    }
};

class SwitchToggle : public Toggle {
protected:
    void Draw(Painter& painter, Rect bounds) override { PaintSwitch(painter, bounds, IsOn()); }
};

// Takes its state once, at construction; to show the other state a view needs another picture.
class StillSwitch : public Node {
public:
    explicit StillSwitch(bool on) : _on(on) {}

protected:
    void Draw(Painter& painter, Rect bounds) override { PaintSwitch(painter, bounds, _on); }

private:
    bool _on;
};

class FramedField : public InputField {
public:
    using InputField::InputField;

protected:
    void Draw(Painter& painter, Rect bounds) override
    {
        PaintBox(painter, bounds, Framed(White, Radius::Field, IsFocused() ? Palettes::Secondary.lip : Ink));
    }
};

} // namespace

void Bar::Draw(Painter& painter, Rect bounds)
{
    PaintBar(painter, bounds, Value(), _color);
}

Element<Bar> ProgressBar(Color color, float height)
{
    return Make<Bar>(color).FillWidth().Height(height);
}

Element<Slider> KnobSlider()
{
    auto slider = Make<KnobbedSlider>().FillWidth().Height(KnobSize);
    // The same half knob that Draw keeps free at either end.
    slider->MakeDraggable(KnobSize / 2);
    slider->SetMinimumTouchSize(TouchSize);
    return slider;
}

Element<Toggle> Switch()
{
    auto toggle = Make<SwitchToggle>().Size(SwitchSize.x, SwitchSize.y);
    toggle->SetMinimumTouchSize(TouchSize);
    return toggle;
}

Element<Node> SwitchPicture(bool on)
{
    return Make<StillSwitch>(on).Size(SwitchSize.x, SwitchSize.y);
}

Element<InputField> Field(std::string placeholder)
{
    return Make<FramedField>(std::move(placeholder), Prose(40)).FillWidth().Height(TouchSize).Padding(36, 8);
}

} // namespace kit
