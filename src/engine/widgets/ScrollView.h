#pragma once

#include "engine/scene/Element.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };

// A window onto one larger node, moved by dragging (with inertia and a springy end) and by the wheel. It asks for
// no room of its own: give it a size, or let it fill.
class ScrollView : public Node {
public:
    ScrollView(Axis axis, Element<Node> content);

    Node& Content() const { return *_content; }

    // How far the content is scrolled from its start.
    float Offset() const { return _offset; }
    float MaximumOffset() const;

    // Jumps there, within the content, and stops any glide.
    void SetOffset(float offset);

    // Jumps so that a node inside the content is as near the middle as can be.
    void ScrollTo(const Node& node);

    void SetOnScrolled(std::function<void(float offset)> handler) { _onScrolled = std::move(handler); }

protected:
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { _velocity = 0; }
    bool AcceptsDrag(Base::Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnWheel(const PointerEvent& event) override { SetOffset(_offset - event.delta.y); }

private:
    float Along(Base::Vec2 vector) const { return _axis == Axis::Vertical ? vector.y : vector.x; }
    float Overshoot() const;
    void MoveTo(float offset);

    Axis _axis;
    Ref<Node> _content;
    std::function<void(float)> _onScrolled;
    float _offset = 0;
    float _velocity = 0;
    float _offsetLastFrame = 0;
    bool _dragging = false;
};

} // namespace Engine
