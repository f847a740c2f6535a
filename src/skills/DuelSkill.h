#pragma once

#include "base/Enum.h"

namespace Duels {

// The skill that an egg charges and fires in a duel: five families of twelve, one for each element.
// clang-format off
#define DUEL_SKILL_VALUES(X) \
    X(None) \
    /* Guardian */ \
    X(WeakenStrike) X(HealingSurge) X(VitalRegeneration) X(AegisShield) X(SkillLockdown) X(BlessedGrounds) \
    X(EnduringFortitude) X(SummonerBlessing) X(GuardianEmbrace) X(ProtectiveWinds) X(HealingRain) X(ArcaneSeal) \
    /* Frost and water */ \
    X(FrozenLock) X(SnowCurse) X(ManaSurge) X(SkillDisruption) X(ChillFlow) X(IceBond) X(FrostbiteStrike) \
    X(GlacialEmpowerment) X(SnowstormTrap) X(ManaFountain) X(WaterSplash) X(AbsoluteFreeze) \
    /* Fire */ \
    X(FlameBurst) X(BurningCurse) X(BlazingEmpowerment) X(SmotheringFlames) X(PhoenixMarch) X(FireballBarrage) \
    X(InfernoBlast) X(PredatorFocus) X(ScorchedGround) X(MeteorVolley) X(TeamBlaze) X(DragonWrath) \
    /* Shadow */ \
    X(EchoClone) X(SummonWeakness) X(PhantomVeil) X(VampireStrike) X(UndyingWill) X(ChaoticSwap) X(FinalRevenge) \
    X(ManaTrap) X(UnchainedFury) X(SummonTax) X(TotalAnarchy) X(ThornedArmor) \
    /* Lightning */ \
    X(Shock) X(SummonExpansion) X(SummonerDiscount) X(DropDiscount) X(BattleRush) X(RowStorm) X(ChargedWeakness) \
    X(StormTrap) X(HuntMark) X(StormSurge) X(Thunderfall) X(LightningChain)
// clang-format on
NAMED_ENUM(DuelSkill, DUEL_SKILL_VALUES);

} // namespace Duels
