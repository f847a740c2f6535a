/*
 * Paints a rounded box as layers from back to front: shadow, lip, face, gloss and outline. Box
 * keeps the style and mirrors its face in the colour of Graphic.
 */
#include "engine/widgets/Box.h"

#include "engine/scene/Painter.h"

#include <algorithm>

namespace Engine {

void PaintBox(Painter& painter, Base::Rect bounds, const BoxStyle& style)
{
    // A Round radius on a 200 by 60 box becomes 30.
    const float radius = std::min({style.radius, bounds.width / 2, bounds.height / 2});
    if (style.shadow > 0)
        painter.Box({bounds.x, bounds.y + style.shadow, bounds.width, bounds.height}, style.shadowColor, radius);

    // The inner layers end under the middle of the outline, so that no seam shows between them and it.
    const float tuck = style.outline / 2;
    const float innerRadius = std::max(radius - tuck, 0.0f);
    Base::Rect face = bounds.Inset(tuck);
    if (style.lip > 0) {
        painter.Box(face, style.lipColor, innerRadius);
        // The outline hides `tuck` of the lip, which is added back here. With height 100, outline
        // 4 and lip 6, the face ends at 90 and the outline starts at 96.
        face.height -= style.lip + tuck;
    }
    painter.Box({face, style.face, style.faceBottom.value_or(style.face), innerRadius});

    if (style.gloss.a > 0) {
        const float inset = tuck + std::min(face.height / 12, 7.0f);
        const Base::Rect sheen{face.x + inset, face.y + inset, face.width - 2 * inset, face.height * 0.5f - inset};
        painter.Box(sheen, style.gloss, std::max(innerRadius - inset, 0.0f));
    }
    if (style.outline > 0)
        painter.Box({bounds, style.outlineColor, style.outlineColor, radius, style.outline});
}

void Box::SetStyle(const BoxStyle& style)
{
    _style = style;
    // GetColor reads the base colour, so a Tint tween starts from the true face.
    Graphic::SetColor(style.face);
}

void Box::SetColor(Base::Color color)
{
    _style.face = color;
    Graphic::SetColor(color);
}

} // namespace Engine
