/*
 * Gathers the settings records of the skills into one struct, from which each skill's manager
 * takes its own. A manager reaches its member through a pointer to member fixed at compile time;
 * Configure checks that record's per-rank lists and then keeps a pointer to the record, not a
 * copy. The settings object therefore has to stay at its address for as long as managers
 * configured from it are in use, and newly parsed settings reach them only through another
 * Configure. Every member stands twice, as a field and in the RECORD list, in the same order.
 */
#pragma once

#include "skills/fire/FireSkillConfigs.h"
#include "skills/frost/FrostSkillConfigs.h"
#include "skills/guardian/GuardianSkillConfigs.h"
#include "skills/lightning/LightningSkillConfigs.h"
#include "skills/shadow/ShadowSkillConfigs.h"

namespace Duels {

// Every skill's settings, each under its record's name. The duel's settings hold them, so that the remote
// configuration of the duels may override any of them.
struct DuelSkillsSettings {
    // Field and type share one name because DUEL_SKILL_MANAGER builds both from the skill's name:
    // for FlameBurst it joins the type FlameBurstSkillConfig and the member
    // DuelSkillsSettings::FlameBurstSkillConfig. Renaming one without the other stops the macro
    // from compiling.
    WeakenStrikeSkillConfig WeakenStrikeSkillConfig;
    HealingSurgeSkillConfig HealingSurgeSkillConfig;
    VitalRegenerationSkillConfig VitalRegenerationSkillConfig;
    AegisShieldSkillConfig AegisShieldSkillConfig;
    SkillLockdownSkillConfig SkillLockdownSkillConfig;
    BlessedGroundsSkillConfig BlessedGroundsSkillConfig;
    EnduringFortitudeSkillConfig EnduringFortitudeSkillConfig;
    SummonerBlessingSkillConfig SummonerBlessingSkillConfig;
    GuardianEmbraceSkillConfig GuardianEmbraceSkillConfig;
    FrozenLockSkillConfig FrozenLockSkillConfig;
    // Stands apart from the other fire records below, but its type comes from FireSkillConfigs.h
    // and its manager is added by AddFireSkills.
    BlazingEmpowermentSkillConfig BlazingEmpowermentSkillConfig;
    StormSurgeSkillConfig StormSurgeSkillConfig;
    DropDiscountSkillConfig DropDiscountSkillConfig;
    ProtectiveWindsSkillConfig ProtectiveWindsSkillConfig;
    HealingRainSkillConfig HealingRainSkillConfig;
    ArcaneSealSkillConfig ArcaneSealSkillConfig;
    SnowCurseSkillConfig SnowCurseSkillConfig;
    ManaSurgeSkillConfig ManaSurgeSkillConfig;
    SkillDisruptionSkillConfig SkillDisruptionSkillConfig;
    ChillFlowSkillConfig ChillFlowSkillConfig;
    IceBondSkillConfig IceBondSkillConfig;
    FrostbiteStrikeSkillConfig FrostbiteStrikeSkillConfig;
    GlacialEmpowermentSkillConfig GlacialEmpowermentSkillConfig;
    SnowstormTrapSkillConfig SnowstormTrapSkillConfig;
    ManaFountainSkillConfig ManaFountainSkillConfig;
    WaterSplashSkillConfig WaterSplashSkillConfig;
    AbsoluteFreezeSkillConfig AbsoluteFreezeSkillConfig;
    FlameBurstSkillConfig FlameBurstSkillConfig;
    // The duration here is a number of burns, read as whole seconds: 4 means hits at 0, 1, 2 and 3
    // seconds.
    BurningCurseSkillConfig BurningCurseSkillConfig;
    SmotheringFlamesSkillConfig SmotheringFlamesSkillConfig;
    PhoenixMarchSkillConfig PhoenixMarchSkillConfig;
    // Has no duration list, since the length of a barrage follows from its repeats, with half a
    // duel second after each launch.
    FireballBarrageSkillConfig FireballBarrageSkillConfig;
    InfernoBlastSkillConfig InfernoBlastSkillConfig;
    PredatorFocusSkillConfig PredatorFocusSkillConfig;
    ScorchedGroundSkillConfig ScorchedGroundSkillConfig;
    MeteorVolleySkillConfig MeteorVolleySkillConfig;
    // Multiplies the same damageFactor of a slot as BlazingEmpowerment does. Allies already under
    // that skill are passed over, but the caster is not, so on the caster the two records' factors
    // can combine: 1.5 and 1.2 give 1.8.
    TeamBlazeSkillConfig TeamBlazeSkillConfig;
    DragonWrathSkillConfig DragonWrathSkillConfig;
    EchoCloneSkillConfig EchoCloneSkillConfig;
    SummonWeaknessSkillConfig SummonWeaknessSkillConfig;
    // This skill's count on a slot matters to the fire skills as well: their filters, except that
    // of PredatorFocus, refuse a slot where it is above zero.
    PhantomVeilSkillConfig PhantomVeilSkillConfig;
    VampireStrikeSkillConfig VampireStrikeSkillConfig;
    UndyingWillSkillConfig UndyingWillSkillConfig;
    ChaoticSwapSkillConfig ChaoticSwapSkillConfig;
    FinalRevengeSkillConfig FinalRevengeSkillConfig;
    ManaTrapSkillConfig ManaTrapSkillConfig;
    UnchainedFurySkillConfig UnchainedFurySkillConfig;
    SummonTaxSkillConfig SummonTaxSkillConfig;
    TotalAnarchySkillConfig TotalAnarchySkillConfig;
    ThornedArmorSkillConfig ThornedArmorSkillConfig;
    ShockSkillConfig ShockSkillConfig;
    SummonExpansionSkillConfig SummonExpansionSkillConfig;
    BattleRushSkillConfig BattleRushSkillConfig;
    RowStormSkillConfig RowStormSkillConfig;
    ChargedWeaknessSkillConfig ChargedWeaknessSkillConfig;
    StormTrapSkillConfig StormTrapSkillConfig;
    HuntMarkSkillConfig HuntMarkSkillConfig;
    ThunderfallSkillConfig ThunderfallSkillConfig;
    // A further skill takes a field here and a REMOTE_FIELD entry of the same name in the list
    // below, besides the manager that reads it.
    LightningChainSkillConfig LightningChainSkillConfig;

    // clang-format off
    RECORD(DuelSkillsSettings, REMOTE_FIELD(WeakenStrikeSkillConfig), REMOTE_FIELD(HealingSurgeSkillConfig), REMOTE_FIELD(VitalRegenerationSkillConfig), REMOTE_FIELD(AegisShieldSkillConfig), REMOTE_FIELD(SkillLockdownSkillConfig), REMOTE_FIELD(BlessedGroundsSkillConfig), REMOTE_FIELD(EnduringFortitudeSkillConfig), REMOTE_FIELD(SummonerBlessingSkillConfig), REMOTE_FIELD(GuardianEmbraceSkillConfig), REMOTE_FIELD(FrozenLockSkillConfig), REMOTE_FIELD(BlazingEmpowermentSkillConfig), REMOTE_FIELD(StormSurgeSkillConfig), REMOTE_FIELD(DropDiscountSkillConfig), REMOTE_FIELD(ProtectiveWindsSkillConfig), REMOTE_FIELD(HealingRainSkillConfig), REMOTE_FIELD(ArcaneSealSkillConfig), REMOTE_FIELD(SnowCurseSkillConfig), REMOTE_FIELD(ManaSurgeSkillConfig), REMOTE_FIELD(SkillDisruptionSkillConfig), REMOTE_FIELD(ChillFlowSkillConfig), REMOTE_FIELD(IceBondSkillConfig), REMOTE_FIELD(FrostbiteStrikeSkillConfig), REMOTE_FIELD(GlacialEmpowermentSkillConfig), REMOTE_FIELD(SnowstormTrapSkillConfig), REMOTE_FIELD(ManaFountainSkillConfig), REMOTE_FIELD(WaterSplashSkillConfig), REMOTE_FIELD(AbsoluteFreezeSkillConfig), REMOTE_FIELD(FlameBurstSkillConfig), REMOTE_FIELD(BurningCurseSkillConfig), REMOTE_FIELD(SmotheringFlamesSkillConfig), REMOTE_FIELD(PhoenixMarchSkillConfig), REMOTE_FIELD(FireballBarrageSkillConfig), REMOTE_FIELD(InfernoBlastSkillConfig), REMOTE_FIELD(PredatorFocusSkillConfig), REMOTE_FIELD(ScorchedGroundSkillConfig), REMOTE_FIELD(MeteorVolleySkillConfig), REMOTE_FIELD(TeamBlazeSkillConfig), REMOTE_FIELD(DragonWrathSkillConfig), REMOTE_FIELD(EchoCloneSkillConfig), REMOTE_FIELD(SummonWeaknessSkillConfig), REMOTE_FIELD(PhantomVeilSkillConfig), REMOTE_FIELD(VampireStrikeSkillConfig), REMOTE_FIELD(UndyingWillSkillConfig), REMOTE_FIELD(ChaoticSwapSkillConfig), REMOTE_FIELD(FinalRevengeSkillConfig), REMOTE_FIELD(ManaTrapSkillConfig), REMOTE_FIELD(UnchainedFurySkillConfig), REMOTE_FIELD(SummonTaxSkillConfig), REMOTE_FIELD(TotalAnarchySkillConfig), REMOTE_FIELD(ThornedArmorSkillConfig), REMOTE_FIELD(ShockSkillConfig), REMOTE_FIELD(SummonExpansionSkillConfig), REMOTE_FIELD(BattleRushSkillConfig), REMOTE_FIELD(RowStormSkillConfig), REMOTE_FIELD(ChargedWeaknessSkillConfig), REMOTE_FIELD(StormTrapSkillConfig), REMOTE_FIELD(HuntMarkSkillConfig), REMOTE_FIELD(ThunderfallSkillConfig), REMOTE_FIELD(LightningChainSkillConfig));
    // clang-format on
};

} // namespace Duels
