#pragma once

#include "events/seasonpass/SeasonPassConfiguration.h"
#include "events/seasonpass/SeasonPassNamespace.h"
#include "framework/services/KGService.h"

namespace SeasonPass {

// The ladder of tiers that the player climbs with tickets during a season.
class SeasonPassService : public KGService<SeasonPassConfiguration, SeasonPassNamespace> {
public:
    // Completes as many tiers as the tickets pay for.
    void RefreshState();
};

} // namespace SeasonPass
