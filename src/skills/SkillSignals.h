#pragma once

#include "base/Decimal.h"
#include "duels/DuelsSignals.h"

// The skills that act on the duel as a whole, not on a slot, say so through these. Each Deactivated signal carries the
// payload of its activation, so that what was multiplied in is divided out again.
namespace Duels {

struct SummonerBlessingActivatedPayload {
    bool IsEnemy = false;
    float Duration = 0;
    int AdditionalHealth = 1;
};
struct SummonerBlessingActivatedSignal : Signal<SummonerBlessingActivatedPayload> {};
struct SummonerBlessingDeactivatedSignal : Signal<SummonerBlessingActivatedPayload> {};

struct SummonWeaknessActivatedPayload {
    bool IsEnemy = false;
    Decimal AttackDecreaseFactor = 1;
    Decimal HealthDecreaseFactor = 1;
};
struct SummonWeaknessActivatedSignal : Signal<SummonWeaknessActivatedPayload> {};
struct SummonWeaknessDeactivatedSignal : Signal<SummonWeaknessActivatedPayload> {};

struct ManaFountainActivatedPayload {
    bool IsEnemy = false;
    Decimal Factor = 1;
};
struct ManaFountainActivatedSignal : Signal<ManaFountainActivatedPayload> {};
struct ManaFountainDeactivatedSignal : Signal<ManaFountainActivatedPayload> {};

struct ManaSurgeActivatedPayload {
    bool IsEnemy = false;
    Decimal Factor = 1;
};
struct ManaSurgeActivatedSignal : Signal<ManaSurgeActivatedPayload> {};

struct ReduceEnemyManaPayload {
    DuelSource Source{};
    Decimal Percentage = 0;
};
struct ReduceEnemyManaSignal : Signal<ReduceEnemyManaPayload> {};

struct DropDiscountActivatedPayload {
    DuelSource Source{};
    Decimal Discount = 0;
};
struct DropDiscountActivatedSignal : Signal<DropDiscountActivatedPayload> {};
struct DropDiscountDeactivatedSignal : Signal<DropDiscountActivatedPayload> {};

struct BattleRushActivatedPayload {
    DuelSource Source{};
    Decimal SpeedFactor = 0;
};
struct BattleRushActivatedSignal : Signal<BattleRushActivatedPayload> {};
struct BattleRushDeactivatedSignal : Signal<BattleRushActivatedPayload> {};

struct SummonTaxActivatedPayload {
    bool IsEnemy = false;
    Decimal Tax = 0;
};
struct SummonTaxActivatedSignal : Signal<SummonTaxActivatedPayload> {};
struct SummonTaxDeactivatedSignal : Signal<SummonTaxActivatedPayload> {};

} // namespace Duels
