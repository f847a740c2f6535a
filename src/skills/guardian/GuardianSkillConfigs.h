#pragma once

#include "skills/SkillConfigBase.h"

// The settings of the guardian skills. Per cents are whole per cents unless a list says otherwise.
namespace Duels {

struct WeakenStrikeSkillConfig : DurationSkillBase {
    std::vector<int> reduceDamagePerRank; // per cent less damage taken
    RECORD(WeakenStrikeSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(reduceDamagePerRank));
};

struct HealingSurgeSkillConfig : SkillConfigBase {
    std::vector<Decimal> restorePerRank; // per cent of the start health
    RECORD(HealingSurgeSkillConfig, FIELDS_OF(SkillConfigBase), FIELD(restorePerRank));
};

struct VitalRegenerationSkillConfig : DurationSkillBase {
    std::vector<Decimal> restorePerRank; // per cent of the start health, each second
    RECORD(VitalRegenerationSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(restorePerRank));
};

struct AegisShieldSkillConfig : DurationSkillConfigBase {
    std::vector<Decimal> absorbPerRank; // per cent of the start health
    RECORD(AegisShieldSkillConfig, FIELDS_OF(DurationSkillConfigBase), FIELD(absorbPerRank));
};

struct SkillLockdownSkillConfig : DurationSkillConfigBase {
    RECORD(SkillLockdownSkillConfig, FIELDS_OF(DurationSkillConfigBase));
};

struct BlessedGroundsSkillConfig : DurationSkillBase {
    std::vector<int> slotsPerRank;
    std::vector<int> initialHealthFactorPerRank; // per cent more health for the egg dropped there
    RECORD(BlessedGroundsSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(slotsPerRank),
        FIELD(initialHealthFactorPerRank));
};

struct EnduringFortitudeSkillConfig : DurationSkillBase {
    std::vector<int> slotsPerRank;
    std::vector<int> increaseHealthFactorPerRank; // per cent of the start health, healed once
    std::vector<int> decreaseDamageFactorPerRank; // per cent less damage dealt
    RECORD(EnduringFortitudeSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(slotsPerRank),
        FIELD(increaseHealthFactorPerRank), FIELD(decreaseDamageFactorPerRank));
};

struct SummonerBlessingSkillConfig : DurationSkillBase {
    std::vector<int> increaseHealthFactorPerRank; // a multiplier of the summons' health
    RECORD(SummonerBlessingSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(increaseHealthFactorPerRank));
};

struct GuardianEmbraceSkillConfig : DurationSkillBase {
    std::vector<Decimal> absorbPerRank; // per cent of the start health
    std::vector<int> slotsPerRank;
    RECORD(GuardianEmbraceSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(absorbPerRank), FIELD(slotsPerRank));
};

struct ProtectiveWindsSkillConfig : DurationSkillBase {
    std::vector<Decimal> reduceDamagePerRank; // per cent less damage taken
    std::vector<int> slotsPerRank;
    RECORD(ProtectiveWindsSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(reduceDamagePerRank), FIELD(slotsPerRank));
};

struct HealingRainSkillConfig : DurationSkillBase {
    std::vector<Decimal> restorePerRank; // per cent of the start health, each second
    std::vector<int> slotsPerRank;
    RECORD(HealingRainSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(restorePerRank), FIELD(slotsPerRank));
};

struct ArcaneSealSkillConfig : DurationSkillBase {
    RECORD(ArcaneSealSkillConfig, FIELDS_OF(DurationSkillBase));
};

} // namespace Duels
