#pragma once

#include "engine/widgets/Sprite.h"
#include "ui/View.h"
#include "ui/widgets/KGButton.h"

namespace KGInfrastructure {

// An on/off button that reports its taps under its id, through ToggleButtonActiveStatusChangedSignal. Its fields are
// read when it wakes; SwitchButton gives one that is ready to use.
class ToggleButton : public KGButton {
public:
    struct Look {
        std::vector<Ref<Node>> objects; // Shown in this state only.
        Sprite sprite;
        Color color = White;
    };

    explicit ToggleButton(std::string id = {}, bool isOn = false) : _id(std::move(id)), _isOn(isOn) {}

    void OnClick();

    // These two raise no signal.
    void Active() { Show(true); }
    void Disable() { Show(false); }

    // The button's own state. IsActive, as for any node, tells whether it is shown.
    bool IsOn() const { return _isOn; }
    void SetId(std::string externalId) { _id = std::move(externalId); }

    Ref<Image> image; // Takes the look's sprite and colour.
    Look activeLook;
    Look inactiveLook;

    // Turns it off whenever the screen or the home tab changes.
    bool disableOnContextChanged = false;

protected:
    void Awake() override;

private:
    void Show(bool isOn);

    std::string _id;
    bool _isOn;
};

// With the look of the kit's switch.
Element<ToggleButton> SwitchButton(std::string id = {}, bool isOn = false);

} // namespace KGInfrastructure
