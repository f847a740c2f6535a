/*
 * Walks the laid-out scene and gathers what the nodes draw into one list, which the next Paint
 * overwrites. The walk's state is held in a member while a node's Draw calls back with shapes. Add
 * stamps them with that state, so shapes can only be added from within Draw.
 */
#include "engine/scene/Painter.h"

#include "engine/scene/SceneWalk.h"

namespace Engine {

Painter::Painter() : _walk(std::make_unique<SceneWalk>()) {}
Painter::~Painter() = default;

const Platform::DrawList& Painter::Paint(Node& root)
{
    _list.commands.clear();
    _walk->Run(root, [this](Node& node, const SceneState& state) {
        _state = &state;
        if (state.alpha > 0)
            node.Draw(*this, {0, 0, node._frame.width, node._frame.height});
    });
    // Read after the walk, since Run is what brings the layout up to date.
    _list.canvasSize = root._frame.Size();
    return _list;
}

template <class Shape>
void Painter::Add(const Shape& shape, Base::Rect bounds)
{
    if (!_state->transform.Bounds(bounds).Intersection(_state->clip).IsEmpty())
        _list.commands.push_back({_state->transform, _state->clip, std::min(_state->alpha, 1.0f), shape});
}

void Painter::Box(const Platform::BoxCommand& box)
{
    if (!box.rect.IsEmpty() && (box.top.a > 0 || box.bottom.a > 0))
        Add(box, box.rect);
}

void Painter::Image(const Platform::ImageCommand& image)
{
    if (image.image != Platform::ImageId::None && image.tint.a > 0 && image.fillAmount > 0)
        Add(image, image.rect);
}

void Painter::Text(const Platform::TextCommand& text, Base::Rect bounds)
{
    // Widened by the text size, so that glyphs overhanging the bounds are not culled.
    if (!text.glyphs.empty())
        Add(text, bounds.Inset(-text.size));
}

} // namespace Engine
