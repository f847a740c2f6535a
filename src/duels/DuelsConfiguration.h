#pragma once

#include "base/Decimal.h"
#include "base/OrderedMap.h"
#include "duels/DuelBoosterConfigData.h"
#include "duels/DuelFormulaSettings.h"
#include "framework/configuration/Configuration.h"
#include "skills/DuelSkill.h"
#include "skills/DuelSkillsSettings.h"
#include "ui/progressbars/KGProgressBarData.h"

#include <vector>

namespace Duels {

class IDuelSkillManager;

struct DuelsConfiguration : Configuration, DuelFormulaSettings, DuelSkillsSettings {
    void Parse() override;

    // Null for a skill that has no manager, as None has not.
    IDuelSkillManager* GetSkillManager(DuelSkill skill) const { return duelSkillManagers.GetOr(skill); }

    // The seconds of a full skill charge for an egg of that skill and rank, and -1 for a skill that never fires.
    Decimal SkillChargeDuration(DuelSkill skill, int stars) const;

    // What each skill's family registers, before Parse builds the registry from it.
    OrderedMap<DuelSkill, IDuelSkillManager*> registeredSkillManagers;
    OrderedMap<DuelSkill, IDuelSkillManager*> duelSkillManagers;

    // The names of the stages, which are played through once on each difficulty.
    std::vector<std::string> Stages;
    std::vector<std::string> Difficulties;
    int WavesPerStage = 0;

    // One milestone bar for each stage of the whole ladder; Parse fills in those that are missing.
    std::vector<KGProgressBarData> ProgressBarConfig;
    KGProgressBarData FallBackProgressBar;

    // The first is the speed of every new duel.
    std::vector<Decimal> SpeedOptions;

    // Seconds left at which the timer turns red.
    int UrgentDuration = 0;

    // Every N-th stage duel fights enemies B levels stronger: {N, B}.
    bool DynamicCurve = false;
    std::vector<int> OptimizedCurveArray;

    int energyRequireToStartDuel = 0;
    int initialPVEMana = 0;
    int initialPVPMana = 0;
    int initialWorldBossMana = 0;
    int BattleDuration = 0;
    int BaseManaGenerator = 0;
    int manaRequireToSummon = 0;

    // One for each place of the holder, in order.
    std::vector<std::optional<KGCondition>> holderUnlockRequires;

    OrderedMap<DuelBoosterType, DuelBoosterConfigData> boostersConfig;

    RECORD(DuelsConfiguration, FIELDS_OF(DuelFormulaSettings), REMOTE_FIELD(Stages), REMOTE_FIELD(Difficulties),
        REMOTE_FIELD(WavesPerStage), REMOTE_FIELD(ProgressBarConfig), REMOTE_FIELD(FallBackProgressBar),
        REMOTE_FIELD(SpeedOptions), REMOTE_FIELD(UrgentDuration), REMOTE_FIELD(DynamicCurve),
        REMOTE_FIELD(OptimizedCurveArray), REMOTE_FIELD_AS(energyRequireToStartDuel, "EnergyRequireToStartDuel"),
        REMOTE_FIELD_AS(initialPVEMana, "InitialPVEMana"), REMOTE_FIELD_AS(initialPVPMana, "InitialPVPMana"),
        REMOTE_FIELD(BattleDuration), REMOTE_FIELD(BaseManaGenerator),
        REMOTE_FIELD_AS(initialWorldBossMana, "InitialWorldBossMana"),
        REMOTE_FIELD_AS(manaRequireToSummon, "ManaRequireToSummon"),
        REMOTE_FIELD_AS(holderUnlockRequires, "HolderUnlockRequires"),
        REMOTE_FIELD_AS(boostersConfig, "BoostersConfig"), FIELDS_OF(DuelSkillsSettings));
};

} // namespace Duels
