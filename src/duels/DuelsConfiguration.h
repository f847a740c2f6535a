#pragma once

#include "base/OrderedMap.h"
#include "duels/DuelFormulaSettings.h"
#include "framework/configuration/Configuration.h"
#include "skills/DuelSkill.h"

#include <vector>

namespace Duels {

class IDuelSkillManager;

struct DuelsConfiguration : Configuration, DuelFormulaSettings {
    void Parse() override;

    // Null for a skill that has no manager, as None has not.
    IDuelSkillManager* GetSkillManager(DuelSkill skill) const { return duelSkillManagers.GetOr(skill); }
    OrderedMap<DuelSkill, IDuelSkillManager*> duelSkillManagers;

    // The names of the stages, which are played through once on each difficulty.
    std::vector<std::string> Stages;
    std::vector<std::string> Difficulties;
    int WavesPerStage = 0;

    int energyRequireToStartDuel = 0;

    RECORD(DuelsConfiguration, FIELDS_OF(DuelFormulaSettings), REMOTE_FIELD(Stages), REMOTE_FIELD(Difficulties),
        REMOTE_FIELD(WavesPerStage), REMOTE_FIELD_AS(energyRequireToStartDuel, "EnergyRequireToStartDuel"));
};

} // namespace Duels
