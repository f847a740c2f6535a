#pragma once

namespace KGInfrastructure::KGVibration {

// One haptic pulse, unless the player has switched the screen shake off.
void Vibrate();

} // namespace KGInfrastructure::KGVibration
