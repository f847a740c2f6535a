#pragma once

#include "ui/View.h"
#include "ui/kit/Theme.h"

namespace kit {

// White with an ink outline, for pictures and strong colours.
Element<Text> Title(std::string text = {}); // 76
Element<Text> Heading(std::string text = {}); // 56
Element<Text> Number(std::string text = {}); // 44
Element<Text> Label(std::string text = {}); // 34

// For cream. Body and Note wrap.
Element<Text> InkHeading(std::string text = {}); // 48
Element<Text> InkNumber(std::string text = {}); // 44, violet
Element<Text> Body(std::string text = {}); // 36
Element<Text> Note(std::string text = {}); // 32, softer

// For dusk and night. LightBody and Quiet wrap.
Element<Text> LightNumber(std::string text = {}); // 40
Element<Text> LightBody(std::string text = {}); // 36
Element<Text> Quiet(std::string text = {}); // 32, lilac

// A text with a box of its own around it.
class BoxedText : public Text {
public:
    BoxedText(std::string text, const TextStyle& style, const BoxStyle& box) : Text(std::move(text), style), _box(box)
    {
    }

    void SetBoxColor(Color color) { _box.face = color; }

protected:
    float MeasureWidth() override;
    void Draw(Painter& painter, Rect bounds) override;

private:
    BoxStyle _box;
};

// A small round tag: "Lv. 5", "x3", a timer.
Element<BoxedText> Chip(std::string text = {}, Color color = Violet);

// A red dot with a number in it, over its parent's top right corner.
Element<BoxedText> CountDot(std::string text = {});

// The dark pill of a passing message.
Element<BoxedText> Toast(std::string text = {});

// A title on the red ribbon.
Element<Text> Ribbon(std::string text = {});

// A heading between two rules, which opens a section of a panel or (with a light colour) of a screen.
Element<Node> Divider(Element<Text> heading, Color rule = Sand);

} // namespace kit
