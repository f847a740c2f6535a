/*
 * A click flips the state first, then tells the value handler, and last runs the click of Button.
 */
#include "engine/widgets/Toggle.h"

#include <utility>

namespace Engine {

void Toggle::SetOn(bool on)
{
    if (std::exchange(_on, on) != on)
        OnStateChanged();
}

void Toggle::Click()
{
    if (!IsInteractable())
        return;
    SetOn(!_on);
    if (const auto handler = _onValueChanged)
        handler(_on);
    Button::Click();
}

} // namespace Engine
