/*
 * Shows one of two pictures for a switch, reading the remembered state when enabled and following
 * the switch's signal until disabled.
 */
#include "ui/toggles/ToggleWrapper.h"

#include "ui/kit/Controls.h"
#include "ui/toggles/ToggleService.h"

namespace KGInfrastructure {

void ToggleWrapper::Build()
{
    Add(kit::SwitchPicture(true).Bind(activeObject));
    Add(kit::SwitchPicture(false).Bind(inactiveObject));
}

void ToggleWrapper::OnEnable()
{
    const auto* toggles = ServiceLocator::Find<ToggleService>();
    // Changes made while disabled were not heard, so the state is read afresh; without a service,
    // or an entry for this id, it is on.
    OnToggleChanged(!toggles || toggles->History().GetOr(_id, true));
    SignalBus::Get<ToggleChangedKeySignal>().Subscribe(_id, this, &ToggleWrapper::OnToggleChanged);
}

void ToggleWrapper::OnDisable()
{
    SignalBus::Get<ToggleChangedKeySignal>().Unsubscribe(_id, this);
}

void ToggleWrapper::OnToggleChanged(bool isActive)
{
    activeObject->SetActive(isActive);
    inactiveObject->SetActive(!isActive);
}

} // namespace KGInfrastructure
