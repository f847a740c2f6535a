#pragma once

#include "skills/SkillConfigBase.h"

// The settings of the shadow skills.
namespace Duels {

struct EchoCloneSkillConfig : SkillConfigBase {
    std::vector<Decimal> initialHealthFactorPerRank; // per cent of the copied egg's start health
    std::vector<Decimal> initialDamageFactorPerRank; // per cent of the copied egg's damage
    RECORD(EchoCloneSkillConfig, FIELDS_OF(SkillConfigBase), FIELD(initialHealthFactorPerRank),
        FIELD(initialDamageFactorPerRank));
};

struct SummonWeaknessSkillConfig : DurationSkillBase {
    std::vector<Decimal> decreaseHealthFactorPerRank; // shown, and carried, but not applied
    std::vector<Decimal> decreaseDamageFactorPerRank; // a multiplier of the own side's summoned damage, never 0
    RECORD(SummonWeaknessSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(decreaseHealthFactorPerRank),
        FIELD(decreaseDamageFactorPerRank));
};

struct PhantomVeilSkillConfig : DurationSkillBase {
    RECORD(PhantomVeilSkillConfig, FIELDS_OF(DurationSkillBase));
};

struct VampireStrikeSkillConfig : DurationSkillBase {
    std::vector<Decimal> healFactorPerRank; // of each hit taken
    RECORD(VampireStrikeSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(healFactorPerRank));
};

struct UndyingWillSkillConfig : DurationSkillBase {
    RECORD(UndyingWillSkillConfig, FIELDS_OF(DurationSkillBase));
};

struct ChaoticSwapSkillConfig : DurationSkillBase {
    std::vector<int> reduceFactorPerRank; // whole per cent of the other side's mana, each second
    RECORD(ChaoticSwapSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(reduceFactorPerRank));
};

struct FinalRevengeSkillConfig : SkillConfigBase {
    std::vector<Decimal> reflectionFactorPerRank; // of the killing hit, sent back
    RECORD(FinalRevengeSkillConfig, FIELDS_OF(SkillConfigBase), FIELD(reflectionFactorPerRank));
};

struct ManaTrapSkillConfig : DurationSkillBase {
    std::vector<int> slotsPerRank;
    std::vector<int> manaPerRank;
    RECORD(ManaTrapSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(slotsPerRank), FIELD(manaPerRank));
};

struct UnchainedFurySkillConfig : DurationSkillBase {
    std::vector<int> slotsPerRank;
    RECORD(UnchainedFurySkillConfig, FIELDS_OF(DurationSkillBase), FIELD(slotsPerRank));
};

struct SummonTaxSkillConfig : DurationSkillBase {
    std::vector<Decimal> taxPerRank; // per cent on the other side's summons
    RECORD(SummonTaxSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(taxPerRank));
};

struct TotalAnarchySkillConfig : DurationSkillBase {
    RECORD(TotalAnarchySkillConfig, FIELDS_OF(DurationSkillBase));
};

struct ThornedArmorSkillConfig : DurationSkillBase {
    std::vector<int> damageFactorPerRank; // a multiplier of each hit taken, sent back
    RECORD(ThornedArmorSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(damageFactorPerRank));
};

} // namespace Duels
