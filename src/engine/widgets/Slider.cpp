/*
 * Turns the pointer's place into a value and tells the handler only when that value has changed.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

namespace Engine {

void Slider::SetValue(float value)
{
    _value = value > 0 ? std::min(value, 1.0f) : 0;
}

void Slider::MakeDraggable(float endInset)
{
    _endInset = endInset;
    Listen({Gesture::Press, Gesture::Drag});
}

void Slider::Follow(const PointerEvent& event)
{
    const float before = _value;
    // At a width of 200 with insets of 20, a pointer at 60 gives 40 / 160 = 0.25.
    SetValue((ScreenToLocal(event.position).x - _endInset) / (Size().x - 2 * _endInset));
    if (const auto handler = _onValueChanged; handler && _value != before)
        handler(_value);
}

} // namespace Engine
