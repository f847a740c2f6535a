#pragma once

#include "skills/SkillConfigBase.h"

// The settings of the lightning skills. SummonerDiscount has none: it is DropDiscount under another name.
namespace Duels {

struct ShockSkillConfig : SkillConfigBase {
    std::vector<Decimal> damageFactorPerRank; // of the target's own damage
    std::vector<int> targetsPerRank;
    RECORD(ShockSkillConfig, FIELDS_OF(SkillConfigBase), FIELD(damageFactorPerRank), FIELD(targetsPerRank));
};

struct SummonExpansionSkillConfig : DurationSkillBase {
    RECORD(SummonExpansionSkillConfig, FIELDS_OF(DurationSkillBase));
};

struct DropDiscountSkillConfig : DurationSkillBase {
    std::vector<Decimal> discountPerRank; // a fraction of the drop price, below 1
    RECORD(DropDiscountSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(discountPerRank));
};

struct BattleRushSkillConfig : DurationSkillBase {
    std::vector<Decimal> speedFactorPerRank; // the battle speed is divided by 1 + this, above -1
    RECORD(BattleRushSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(speedFactorPerRank));
};

struct RowStormSkillConfig : SkillConfigBase {
    std::vector<Decimal> damageFactorPerRank;
    std::vector<int> targetsPerRank;
    RECORD(RowStormSkillConfig, FIELDS_OF(SkillConfigBase), FIELD(damageFactorPerRank), FIELD(targetsPerRank));
};

struct ChargedWeaknessSkillConfig : DurationSkillBase {
    std::vector<Decimal> extraDamagePerRank; // a multiplier of the hits from the caster's type, above 0
    RECORD(ChargedWeaknessSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(extraDamagePerRank));
};

struct StormTrapSkillConfig : DurationSkillBase {
    std::vector<int> targetsPerRank;
    RECORD(StormTrapSkillConfig, FIELDS_OF(DurationSkillBase), FIELD(targetsPerRank));
};

struct HuntMarkSkillConfig : DurationSkillBase {
    RECORD(HuntMarkSkillConfig, FIELDS_OF(DurationSkillBase));
};

struct StormSurgeSkillConfig : SkillConfigBase {
    std::vector<Decimal> damageFactorPerRank;
    std::vector<int> targetsPerRank;
    RECORD(StormSurgeSkillConfig, FIELDS_OF(SkillConfigBase), FIELD(damageFactorPerRank), FIELD(targetsPerRank));
};

struct ThunderfallSkillConfig : SkillConfigBase {
    std::vector<Decimal> damageFactorPerRank; // of the summed damage of the caster's Electric eggs
    RECORD(ThunderfallSkillConfig, FIELDS_OF(SkillConfigBase), FIELD(damageFactorPerRank));
};

struct LightningChainSkillConfig : SkillConfigBase {
    std::vector<Decimal> damageFactorPerRank;
    std::vector<Decimal> lessDamageFactorPerRank; // per cent taken off each hop's factor
    RECORD(LightningChainSkillConfig, FIELDS_OF(SkillConfigBase), FIELD(damageFactorPerRank),
        FIELD(lessDamageFactorPerRank));
};

} // namespace Duels
