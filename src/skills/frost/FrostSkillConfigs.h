#pragma once

#include "skills/SkillConfigBase.h"

// The settings of the frost and water skills. The slowing per cents stay below 100, since their end divides by
// 1 - p / 100.
namespace Duels {

struct FrozenLockSkillConfig : DurationSkillBase {
    RECORD(FrozenLockSkillConfig, FIELDS_OF(DurationSkillBase));
};

struct SnowCurseSkillConfig : DurationSkillBase {
    std::vector<int> attackSpeedReducePerRank; // whole per cent slower attacks
    RECORD(SnowCurseSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(attackSpeedReducePerRank));
};

struct ManaSurgeSkillConfig : SkillConfigBase {
    std::vector<int> manaGrantPerRank; // whole per cent more mana
    RECORD(ManaSurgeSkillConfig, FIELDS_OF(SkillConfigBase), FIELD(manaGrantPerRank));
};

struct SkillDisruptionSkillConfig : SkillConfigBase {
    std::vector<Decimal> reduceSkillChargerFactorPerRank; // attack intervals taken off the skill charge
    std::vector<int> slotsPerRank;
    RECORD(SkillDisruptionSkillConfig, FIELDS_OF(SkillConfigBase), FIELD(reduceSkillChargerFactorPerRank),
        FIELD(slotsPerRank));
};

struct ChillFlowSkillConfig : DurationSkillBase {
    std::vector<Decimal> slowSkillChargerFactorPerRank; // per cent slower skill charging
    RECORD(ChillFlowSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(slowSkillChargerFactorPerRank));
};

struct IceBondSkillConfig : DurationSkillBase {
    RECORD(IceBondSkillConfig, FIELDS_OF(DurationSkillBase));
};

struct FrostbiteStrikeSkillConfig : DurationSkillBase {
    std::vector<Decimal> damageFactorPerRank; // of the caster's damage, each second
    std::vector<int> targetsPerRank;
    RECORD(FrostbiteStrikeSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(damageFactorPerRank), FIELD(targetsPerRank));
};

struct GlacialEmpowermentSkillConfig : DurationSkillBase {
    std::vector<Decimal> skillChargerSpeedFactorPerRank; // per cent faster skill charging
    std::vector<int> targetsPerRank;
    RECORD(GlacialEmpowermentSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(skillChargerSpeedFactorPerRank),
        FIELD(targetsPerRank));
};

struct SnowstormTrapSkillConfig : DurationSkillBase {
    std::vector<Decimal> attackSpeedFactorPerRank; // per cent slower attacks
    std::vector<int> targetsPerRank;
    RECORD(SnowstormTrapSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(attackSpeedFactorPerRank),
        FIELD(targetsPerRank));
};

struct ManaFountainSkillConfig : DurationSkillBase {
    std::vector<Decimal> generatorFactorPerRank; // a multiplier of the side's mana income, never 0
    RECORD(ManaFountainSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(generatorFactorPerRank));
};

struct WaterSplashSkillConfig : SkillConfigBase {
    std::vector<Decimal> damageFactorPerRank; // of the caster's damage
    std::vector<int> targetsPerRank;
    RECORD(WaterSplashSkillConfig, FIELDS_OF(SkillConfigBase), FIELD(damageFactorPerRank), FIELD(targetsPerRank));
};

struct AbsoluteFreezeSkillConfig : DurationSkillBase {
    std::vector<int> targetsPerRank;
    RECORD(AbsoluteFreezeSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(targetsPerRank));
};

} // namespace Duels
