#pragma once

#include "engine/scene/Behaviour.h"

#include <optional>

namespace Platform {
struct InputEvent;
}

namespace Engine {

class InputField;

// Routes the display's events to the scene: the pointer by the hit test, keys to the focused input field, and the
// back key to the topmost back button that a finger could reach.
class Input {
public:
    // How far one notch of the wheel scrolls.
    static constexpr float WheelStep = 160;

    void Handle(const Platform::InputEvent& event);

    // Ends a press or drag without a click or a drop.
    void CancelPointer();

    // The topmost node that catches the pointer at a point of the canvas.
    static Node* HitTest(Base::Vec2 point);

    // The node, or the nearest above it, that gets a gesture.
    static Node* Receiver(Node* node, Gesture gesture);

    InputField* Focus() const { return _focus.Get(); }
    void SetFocus(InputField* field);

private:
    using Handler = void (Behaviour::*)(const PointerEvent&);

    static bool ListensTo(const Node& node, Gesture gesture);
    static bool Catches(const Node& node);
    static bool AcceptsDrag(const Node& node, Base::Vec2 direction);

    void Press();
    void Move(Base::Vec2 delta);
    void Release();
    void TryBeginDrag();
    void EndPress(bool click);
    void EndDrag();
    void SetDropTarget(Node* target);
    void PressBack();
    void Send(Node* node, Gesture gesture, Handler handler, Base::Vec2 delta = {});

    Base::Vec2 _position;
    Base::Vec2 _pressPosition;
    Ref<Node> _hit; // Where the pointer went down, until it is known whether this is a drag.
    Ref<Node> _pressed;
    Ref<Node> _dragged;
    Ref<Node> _dropTarget;
    Ref<InputField> _focus;
    bool _pointerInside = false;
};

} // namespace Engine
