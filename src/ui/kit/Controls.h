#pragma once

#include "engine/widgets/InputField.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "ui/View.h"
#include "ui/kit/Theme.h"

namespace kit {

// A round track that fills from the left. A text added to it sits in its middle.
class Bar : public Slider {
public:
    explicit Bar(Color color) : _color(color) {}

    void SetColor(Color color) { _color = color; }

protected:
    void Draw(Painter& painter, Rect bounds) override;

private:
    Color _color;
};

// As wide as there is room.
Element<Bar> ProgressBar(Color color = BarColor::Progress, float height = 48);
Element<Slider> KnobSlider();

Element<Toggle> Switch();

// Draws a switch in one of its two states, for views that keep the state themselves.
Element<Node> SwitchPicture(bool on);

Element<InputField> Field(std::string placeholder);

} // namespace kit
