#pragma once

#include "framework/services/KGService.h"

namespace Farm {

struct FarmConfiguration : Configuration {
    // Seconds on the clock of a farm duel, and the energy that it costs.
    int Duration = 0;
    int EntranceCost = 0;

    // Multiply the gold and the experience of a farm kill.
    double GoldFactor = 1;
    double ExpFactor = 1;

    // The egg that the farm's opponent plants.
    int ScarecrowId = 0;

    RECORD(FarmConfiguration, REMOTE_FIELD(Duration), REMOTE_FIELD(EntranceCost), REMOTE_FIELD(GoldFactor),
        REMOTE_FIELD(ExpFactor), REMOTE_FIELD(ScarecrowId));
};

// The timed farm, where scarecrows are harvested for gold and experience.
class FarmService : public KGService<FarmConfiguration> {
public:
    void EnterFarm() const;
};

} // namespace Farm
