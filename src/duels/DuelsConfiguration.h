#pragma once

#include "framework/configuration/Configuration.h"

#include <vector>

namespace Duels {

struct DuelsConfiguration : Configuration {
    void Parse() override;

    // The names of the stages, which are played through once on each difficulty.
    std::vector<std::string> Stages;
    std::vector<std::string> Difficulties;
    int WavesPerStage = 0;

    RECORD(DuelsConfiguration, REMOTE_FIELD(Stages), REMOTE_FIELD(Difficulties), REMOTE_FIELD(WavesPerStage));
};

} // namespace Duels
