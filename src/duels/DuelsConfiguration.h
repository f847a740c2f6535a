#pragma once

#include "duels/DuelFormulaSettings.h"
#include "framework/configuration/Configuration.h"

#include <vector>

namespace Duels {

struct DuelsConfiguration : Configuration, DuelFormulaSettings {
    void Parse() override;

    // The names of the stages, which are played through once on each difficulty.
    std::vector<std::string> Stages;
    std::vector<std::string> Difficulties;
    int WavesPerStage = 0;

    int energyRequireToStartDuel = 0;

    RECORD(DuelsConfiguration, FIELDS_OF(DuelFormulaSettings), REMOTE_FIELD(Stages), REMOTE_FIELD(Difficulties),
        REMOTE_FIELD(WavesPerStage), REMOTE_FIELD_AS(energyRequireToStartDuel, "EnergyRequireToStartDuel"));
};

} // namespace Duels
