#pragma once

#include "framework/conditions/KGBadgeData.h"
#include "framework/configuration/Configuration.h"

namespace Farm {

struct FarmConfiguration : Configuration {
    KGBadgeData BadgeData; // Its icon is the farm's picture.
    int Duration = 0; // Of a farm duel, in the unit of the duels' own battle duration.
    int ScarecrowId = 0; // The only enemy egg.
    int EntranceCost = 0; // Energy.

    // What a farm kill pays, as a multiple of a stage kill's gold and experience. The duels read them.
    double GoldFactor = 1;
    double ExpFactor = 1;

    RECORD(FarmConfiguration, REMOTE_FIELD(BadgeData), REMOTE_FIELD(Duration), REMOTE_FIELD(ScarecrowId),
        REMOTE_FIELD(EntranceCost), REMOTE_FIELD(GoldFactor), REMOTE_FIELD(ExpFactor));
};

} // namespace Farm
