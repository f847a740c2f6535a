#pragma once

#include "framework/configuration/Configuration.h"

namespace KGInfrastructure {

struct AuthenticationConfiguration : Configuration {
    // Log in as a guest, by the device's id, instead of signing in.
    bool androidGuestEnable = false;

    std::string GoogleWebClientId;

    RECORD(AuthenticationConfiguration, REMOTE_FIELD_AS(androidGuestEnable, "AndroidGuestEnable"),
        FIELD(GoogleWebClientId));
};

} // namespace KGInfrastructure
