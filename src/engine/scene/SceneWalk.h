#pragma once

#include "engine/scene/Layout.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace Engine {

// What a node inherits on the way down the tree.
struct SceneState {
    Base::Affine transform;
    Base::Rect clip;
    float alpha = 1;
    bool inputEnabled = true;
};

// Visits the active nodes in the order in which they are drawn. Drawing and hit testing both walk this way, so what
// is seen on top is what gets the touch.
class SceneWalk {
public:
    // Calls visit(node, state). The tree must not change meanwhile.
    template <class Visit>
    void Run(Node& root, Visit visit)
    {
        Layout::Update(root);
        _canvas = root._frame;
        Enter(root, {.clip = _canvas}, visit);
        while (!_lifted.empty()) {
            const auto lowest =
                std::ranges::min_element(_lifted, {}, [](const Lifted& entry) { return entry.node->_drawOrder; });
            const Lifted entry = *lowest;
            _lifted.erase(lowest);
            Enter(*entry.node, entry.inherited, visit);
        }
    }

private:
    struct Lifted {
        Node* node;
        SceneState inherited;
    };

    template <class Visit>
    void Enter(Node& node, SceneState state, Visit& visit)
    {
        state.transform = state.transform * node.LocalTransform();
        state.alpha *= node._alpha;
        state.inputEnabled = state.inputEnabled && node._inputEnabled;
        visit(node, state);

        if (node._clipsChildren)
            state.clip = state.clip.Intersection(state.transform.Bounds({0, 0, node._frame.width, node._frame.height}));
        for (const auto& child : node._children) {
            if (child->_active && child->_drawOrder > 0)
                _lifted.push_back({child.get(), {state.transform, _canvas, state.alpha, state.inputEnabled}});
            else if (child->_active)
                Enter(*child, state, visit);
        }
    }

    Base::Rect _canvas;
    std::vector<Lifted> _lifted;
};

} // namespace Engine
