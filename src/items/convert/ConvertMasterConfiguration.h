#pragma once

#include "base/Decimal.h"
#include "framework/conditions/KGBadgeData.h"
#include "framework/configuration/Configuration.h"

namespace ConvertMaster {

struct ConvertMasterConfiguration : Configuration {
    Decimal SilentMultiplier = 1; // Part of every bag's worth, and never shown.
    Decimal EventMultiplier = 1; // A bonus in the pop-up only, which shows it off.
    KGBadgeData BadgeData;

    RECORD(ConvertMasterConfiguration, REMOTE_FIELD(SilentMultiplier), REMOTE_FIELD(EventMultiplier),
        REMOTE_FIELD(BadgeData));
};

} // namespace ConvertMaster
