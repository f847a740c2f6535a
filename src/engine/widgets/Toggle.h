#pragma once

#include "engine/widgets/Button.h"

namespace Engine {

// A button that flips between on and off.
class Toggle : public Button {
public:
    bool IsOn() const { return _on; }

    // Shows a state without calling the handler, which hears only of the player's changes.
    void SetOn(bool on);
    void SetOnValueChanged(std::function<void(bool)> handler) { _onValueChanged = std::move(handler); }

    void Click() override;

private:
    std::function<void(bool)> _onValueChanged;
    bool _on = false;
};

} // namespace Engine
