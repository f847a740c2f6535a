#pragma once

#include "platform/DrawList.h"

#include <memory>

namespace Engine {

class Node;
class SceneWalk;
struct SceneState;

// Turns the scene into a draw list. A node's Draw hands it shapes in the node's own space.
class Painter {
public:
    Painter();
    ~Painter();

    const Platform::DrawList& Paint(Node& root);

    void Box(const Platform::BoxCommand& box);
    void Box(Base::Rect rect, Base::Color color, float radius) { Box({rect, color, color, radius}); }
    void Image(const Platform::ImageCommand& image);
    void Text(const Platform::TextCommand& text, Base::Rect bounds);

private:
    template <class Shape>
    void Add(const Shape& shape, Base::Rect bounds);

    std::unique_ptr<SceneWalk> _walk;
    const SceneState* _state = nullptr;
    Platform::DrawList _list;
};

} // namespace Engine
