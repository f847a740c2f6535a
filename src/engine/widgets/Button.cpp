/*
 * Holds a button's state and calls OnStateChanged only when a flag takes a new value.
 */
#include "engine/widgets/Button.h"

#include <utility>

namespace Engine {

void Button::SetInteractable(bool interactable)
{
    if (std::exchange(_interactable, interactable) != interactable)
        OnStateChanged();
}

void Button::Click()
{
    // Runs a copy, so the function outlives its own replacement or the button's destruction.
    if (const auto action = _onClick; action && _interactable)
        action();
}

void Button::SetPressed(bool pressed)
{
    if (std::exchange(_pressed, pressed) != pressed)
        OnStateChanged();
}

} // namespace Engine
