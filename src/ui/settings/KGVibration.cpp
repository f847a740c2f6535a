/*
 * Reads the stored ScreenShakeState on each call, so a change of the switch counts from the next
 * pulse on.
 */
#include "ui/settings/KGVibration.h"

#include "engine/Runtime.h"
#include "platform/Device.h"
#include "ui/settings/SettingsService.h"

namespace KGInfrastructure::KGVibration {

void Vibrate()
{
    if (ServiceLocator::Get<SettingsService>().IsGameSettingsStateOn(SettingType::ScreenShakeState))
        Ports().device.Vibrate();
}

} // namespace KGInfrastructure::KGVibration
