#pragma once

#include "engine/scene/Node.h"

namespace Engine {

// A value from 0 to 1 along the node's width. As it stands it is a progress bar; MakeDraggable hands it to the
// player. A derived class draws it.
class Slider : public Node {
public:
    float Value() const { return _value; }

    // Holds the value to its range, and takes one that is not a number as 0. Does not call the handler.
    void SetValue(float value);

    // `endInset` is the room at either end that the knob's centre cannot reach.
    void MakeDraggable(float endInset);
    void SetOnValueChanged(std::function<void(float)> handler) { _onValueChanged = std::move(handler); }

protected:
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

private:
    void Follow(const PointerEvent& event);

    std::function<void(float)> _onValueChanged;
    float _value = 0;
    float _endInset = 0;
};

} // namespace Engine
