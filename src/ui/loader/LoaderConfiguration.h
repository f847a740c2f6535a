#pragma once

#include "framework/configuration/Configuration.h"

namespace KGInfrastructure {

struct LoaderConfiguration : Configuration {
    // Seconds. Fading to opaque takes half of it; the caller decides how long the way back takes.
    float transitionDuration = 1;

    RECORD(LoaderConfiguration, REMOTE_FIELD_AS(transitionDuration, "TransitionDuration"));
};

} // namespace KGInfrastructure
