/*
 * Flips a two-state button on each click, announces the new state and redraws it. Changes from
 * outside go through Show as well, which stores the state before drawing it. Awake draws the
 * starting state without announcing it.
 */
#include "ui/toggles/ToggleButton.h"

#include "framework/signals/FrameworkSignals.h"
#include "ui/helpers/KGSceneObjectExtensions.h"
#include "ui/home/HomeSignals.h"
#include "ui/kit/Controls.h"
#include "ui/screens/ScreenSignals.h"

namespace KGInfrastructure {

void ToggleButton::Awake()
{
    KGButton::Awake();
    if (disableOnContextChanged) {
        SignalBus::Get<HomeModeChangedSignal>().Subscribe(this, &ToggleButton::Disable);
        SignalBus::Get<ScreenChangedSignal>().Subscribe(this, &ToggleButton::Disable);
    }
    SetOnClick([this] { OnClick(); });
    Show(_isOn);
}

void ToggleButton::OnClick()
{
    // Changed before the signal goes out, so a listener that asks IsOn gets the new state, and one
    // that calls Disable leaves false for the Show below.
    _isOn = !_isOn;
    SignalBus::Get<ToggleButtonActiveStatusChangedSignal>().Invoke(_id, _isOn);
    // A listener may have turned it back.
    Show(_isOn);
}

void ToggleButton::Show(bool isOn)
{
    _isOn = isOn;
    const Look& look = isOn ? activeLook : inactiveLook;
    TrySetSprite(image, look.sprite);
    TrySetColor(image, look.color);
    // The active look comes last, so an object listed in both looks is shown when on and hidden
    // when off.
    for (const Ref<Node>& object : inactiveLook.objects)
        TrySetActive(object, !isOn);
    for (const Ref<Node>& object : activeLook.objects)
        TrySetActive(object, isOn);
}

Element<ToggleButton> SwitchButton(std::string id, bool isOn)
{
    auto button = Make<ToggleButton>(std::move(id), isOn);
    button->activeLook.objects = {button->Add(kit::SwitchPicture(true))};
    button->inactiveLook.objects = {button->Add(kit::SwitchPicture(false))};
    return button;
}

} // namespace KGInfrastructure
