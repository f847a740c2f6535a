#pragma once

#include "engine/tweens/Easing.h"
#include "framework/configuration/Configuration.h"

namespace KGInfrastructure {

struct NotificationConfiguration : Configuration {
    float scaleDuration = 0; // Toasts and general notes grow in for this long.
    float yMovement = 0; // Toasts and reward notes rise this far,
    float duration = 0; // and fade, in this time.
    Curve MoveEaseCurve;
    Curve FadeEaseCurve;

    RECORD(NotificationConfiguration, FIELD(scaleDuration), FIELD(yMovement), FIELD(duration), FIELD(MoveEaseCurve),
        FIELD(FadeEaseCurve));
};

} // namespace KGInfrastructure
