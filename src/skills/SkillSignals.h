/*
 * Pairs each signal with a plain payload struct. The signals are types of their own because
 * SignalBus finds a signal by its type, so ManaFountain and ManaSurge stay apart although their
 * payloads have the same fields. StartSideSkill captures one payload at activation and sends that
 * same value through both signals of a pair, which is why the two have to share a payload type.
 */
#pragma once

#include "base/Decimal.h"
#include "base/Record.h"
#include "duels/DuelsSignals.h"

// The skills that act on the duel as a whole, not on a slot, say so through these. Each Deactivated signal carries the
// payload of its activation, so that what was multiplied in is divided out again. The payloads compare by value and
// print as "DropDiscountActivatedPayload { Source = Player, Discount = 0.25 }".
namespace Duels {

struct SummonerBlessingActivatedPayload {
    bool IsEnemy = false;
    int Duration = 0; // Whole seconds.
    int AdditionalHealth = 1;
    RECORD(SummonerBlessingActivatedPayload, FIELD(IsEnemy), FIELD(Duration), FIELD(AdditionalHealth));
};
struct SummonerBlessingActivatedSignal : Signal<SummonerBlessingActivatedPayload> {};
struct SummonerBlessingDeactivatedSignal : Signal<SummonerBlessingActivatedPayload> {};

struct SummonWeaknessActivatedPayload {
    bool IsEnemy = false;
    // The factors default to 1, which changes nothing when multiplied in or divided out.
    Decimal AttackDecreaseFactor = 1;
    Decimal HealthDecreaseFactor = 1;
    RECORD(SummonWeaknessActivatedPayload, FIELD(IsEnemy), FIELD(AttackDecreaseFactor), FIELD(HealthDecreaseFactor));
};
struct SummonWeaknessActivatedSignal : Signal<SummonWeaknessActivatedPayload> {};
struct SummonWeaknessDeactivatedSignal : Signal<SummonWeaknessActivatedPayload> {};

struct ManaFountainActivatedPayload {
    bool IsEnemy = false;
    Decimal Factor = 1;
    RECORD(ManaFountainActivatedPayload, FIELD(IsEnemy), FIELD(Factor));
};
struct ManaFountainActivatedSignal : Signal<ManaFountainActivatedPayload> {};
struct ManaFountainDeactivatedSignal : Signal<ManaFountainActivatedPayload> {};

struct ManaSurgeActivatedPayload {
    bool IsEnemy = false;
    Decimal Factor = 1;
    RECORD(ManaSurgeActivatedPayload, FIELD(IsEnemy), FIELD(Factor));
};
// Has no Deactivated partner, so it does not fit StartSideSkill, which needs both signals of a
// pair.
struct ManaSurgeActivatedSignal : Signal<ManaSurgeActivatedPayload> {};

struct ReduceEnemyManaPayload {
    // Names the side by a DuelSource where the payloads above use IsEnemy, so a listener cannot
    // treat all payloads alike.
    DuelSource Source{};
    Decimal Percentage = 0;
    RECORD(ReduceEnemyManaPayload, FIELD(Source), FIELD(Percentage));
};
// Also a single signal: no second one follows to take the reduction back.
struct ReduceEnemyManaSignal : Signal<ReduceEnemyManaPayload> {};

struct DropDiscountActivatedPayload {
    DuelSource Source{};
    Decimal Discount = 0;
    RECORD(DropDiscountActivatedPayload, FIELD(Source), FIELD(Discount));
};
struct DropDiscountActivatedSignal : Signal<DropDiscountActivatedPayload> {};
struct DropDiscountDeactivatedSignal : Signal<DropDiscountActivatedPayload> {};

struct BattleRushActivatedPayload {
    DuelSource Source{};
    Decimal SpeedFactor = 0;
    RECORD(BattleRushActivatedPayload, FIELD(Source), FIELD(SpeedFactor));
};
struct BattleRushActivatedSignal : Signal<BattleRushActivatedPayload> {};
struct BattleRushDeactivatedSignal : Signal<BattleRushActivatedPayload> {};

struct SummonTaxActivatedPayload {
    bool IsEnemy = false;
    Decimal Tax = 0;
    RECORD(SummonTaxActivatedPayload, FIELD(IsEnemy), FIELD(Tax));
};
struct SummonTaxActivatedSignal : Signal<SummonTaxActivatedPayload> {};
struct SummonTaxDeactivatedSignal : Signal<SummonTaxActivatedPayload> {};

} // namespace Duels
