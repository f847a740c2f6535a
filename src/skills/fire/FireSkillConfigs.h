/*
 * Holds the per-rank lists of the fire skills, one record for each manager in FireSkills.cpp. The
 * base chosen for a record decides whether it has a duration: hits, the barrage and the copies
 * derive from SkillConfigBase, while burns and timed changes derive from DurationSkillBase. The
 * managers read an entry at the caster's stars when the skill fires, or when a description is
 * asked for.
 */
#pragma once

#include "skills/SkillConfigBase.h"

// The settings of the fire skills. damageFactorPerRank is a multiple of the caster's damage for the hits, a per cent
// added for FireballBarrage, a multiplier of the target's damage factor for BlazingEmpowerment and TeamBlaze (never 0)
// and a per cent taken off for SmotheringFlames (below 100).
namespace Duels {

struct FlameBurstSkillConfig : SkillConfigBase {
    // With 1.5 here, a caster whose total damage is 200 hits for 300.
    std::vector<Decimal> damageFactorPerRank;
    RECORD(FlameBurstSkillConfig, FIELDS_OF(SkillConfigBase), FIELD(damageFactorPerRank));
};

struct BurningCurseSkillConfig : DurationSkillBase {
    std::vector<Decimal> damageFactorPerRank;
    RECORD(BurningCurseSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(damageFactorPerRank));
};

struct BlazingEmpowermentSkillConfig : DurationSkillBase {
    std::vector<Decimal> damageFactorPerRank;
    std::vector<int> targetsPerRank;
    RECORD(BlazingEmpowermentSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(damageFactorPerRank),
        FIELD(targetsPerRank));
};

struct SmotheringFlamesSkillConfig : DurationSkillBase {
    std::vector<Decimal> damageFactorPerRank;
    RECORD(SmotheringFlamesSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(damageFactorPerRank));
};

struct PhoenixMarchSkillConfig : SkillConfigBase {
    std::vector<Decimal> initialHealthFactorPerRank; // per cent of the caster's start health
    std::vector<int> targetsPerRank;
    RECORD(PhoenixMarchSkillConfig, FIELDS_OF(SkillConfigBase), FIELD(initialHealthFactorPerRank),
        FIELD(targetsPerRank));
};

struct FireballBarrageSkillConfig : SkillConfigBase {
    std::vector<Decimal> damageFactorPerRank;
    // Counts launches, not targets: the aim is chosen again for each, so several may strike the
    // same egg.
    std::vector<int> repeatsPerRank;
    RECORD(FireballBarrageSkillConfig, FIELDS_OF(SkillConfigBase), FIELD(damageFactorPerRank), FIELD(repeatsPerRank));
};

struct InfernoBlastSkillConfig : SkillConfigBase {
    std::vector<Decimal> damageFactorPerRank;
    // For the eggs next to the main target, whose own hit uses damageFactorPerRank.
    std::vector<Decimal> secondaryDamageFactorPerRank;
    RECORD(InfernoBlastSkillConfig, FIELDS_OF(SkillConfigBase), FIELD(damageFactorPerRank),
        FIELD(secondaryDamageFactorPerRank));
};

struct PredatorFocusSkillConfig : DurationSkillBase {
    // Adds no list, but stays a type of its own because the manager's macro looks for a record
    // named after the skill.
    RECORD(PredatorFocusSkillConfig, FIELDS_OF(DurationSkillBase));
};

struct ScorchedGroundSkillConfig : DurationSkillBase {
    // Counts empty slots, not eggs.
    std::vector<int> slotsPerRank;
    std::vector<Decimal> damageFactorPerRank;
    RECORD(ScorchedGroundSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(slotsPerRank), FIELD(damageFactorPerRank));
};

struct MeteorVolleySkillConfig : SkillConfigBase {
    std::vector<Decimal> damageFactorPerRank;
    std::vector<int> targetsPerRank;
    RECORD(MeteorVolleySkillConfig, FIELDS_OF(SkillConfigBase), FIELD(damageFactorPerRank), FIELD(targetsPerRank));
};

struct TeamBlazeSkillConfig : DurationSkillBase {
    std::vector<Decimal> damageFactorPerRank;
    // Counts the allies beside the caster, so 2 means up to three eggs in all.
    std::vector<int> targetsPerRank;
    RECORD(TeamBlazeSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(damageFactorPerRank), FIELD(targetsPerRank));
};

struct DragonWrathSkillConfig : SkillConfigBase {
    std::vector<Decimal> damageFactorPerRank;
    RECORD(DragonWrathSkillConfig, FIELDS_OF(SkillConfigBase), FIELD(damageFactorPerRank));
};

} // namespace Duels
