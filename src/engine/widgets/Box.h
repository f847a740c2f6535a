#pragma once

#include "engine/widgets/Graphic.h"

#include <optional>

namespace Engine {

// The layers of a rounded box, of which all but the face are optional.
struct BoxStyle {
    static constexpr float Round = 10'000; // A radius that gives a pill or a circle.

    Base::Color face = Base::White;
    std::optional<Base::Color> faceBottom; // Shades the face from top to bottom.
    float radius = 0;

    float outline = 0;
    Base::Color outlineColor;

    float lip = 0; // A darker edge below the face, which gives the box its thickness.
    Base::Color lipColor;

    Base::Color gloss; // A sheen over the upper half of the face.

    float shadow = 0; // How far the shadow falls below the box.
    Base::Color shadowColor;
};

void PaintBox(Painter& painter, Base::Rect bounds, const BoxStyle& style);

// A rounded box: panels, wells, chips, bars and dimmers. Its colour is its face.
class Box : public Graphic {
public:
    explicit Box(const BoxStyle& style) { SetStyle(style); }
    explicit Box(Base::Color color, float radius = 0) : Box(BoxStyle{.face = color, .radius = radius}) {}

    const BoxStyle& Style() const { return _style; }
    void SetStyle(const BoxStyle& style);
    void SetColor(Base::Color color) override;

protected:
    void Draw(Painter& painter, Base::Rect bounds) override { PaintBox(painter, bounds, _style); }

private:
    BoxStyle _style;
};

} // namespace Engine
