#pragma once

#include "duels/DuelBoosterType.h"
#include "duels/DuelMode.h"
#include "duels/DuelOwnerData.h"
#include "framework/signals/Signal.h"

#include <vector>

namespace Duels {

class DuelBoardSlotView;

// The side of a duel that did something, or that receives something.
#define DUEL_SOURCE_VALUES(X) X(Enemy) X(Player)
NAMED_ENUM(DuelSource, DUEL_SOURCE_VALUES);

// Raised by DuelsNamespace with the number now owned.
struct DamageBoosterBroadcastSignal : Signal<int> {};
struct TimerBoosterBroadcastSignal : Signal<int> {};
struct ManaBoosterBroadcastSignal : Signal<int> {};
struct ExperienceBoosterBroadcastSignal : Signal<int> {};

// A slot's attack charge is full. The list of ids is the slot's own.
struct BrawlixAttackPayload {
    Ref<DuelBoardSlotView> Attacker;
    DuelOwnerData OwnerData;
    bool IsEnemy = false;
    double TotalDMG = 0;
    const std::vector<int>* SafeSlotIds = nullptr;
};
struct BrawlixAttackSignal : Signal<BrawlixAttackPayload> {};

// A slot's skill charge is full, and its skill is not locked.
struct BrawlixSkillActivationPayload {
    Ref<DuelBoardSlotView> Source;
};
struct BrawlixSkillActivationSignal : Signal<BrawlixSkillActivationPayload> {};

// An egg on the board has died. The killer's egg is named as the hit began, in case the hit cost it its life too.
struct BrawlixDiedPayload {
    Ref<DuelBoardSlotView> Attacker;
    Ref<DuelBoardSlotView> Slot;
    bool IsEnemy = false;
    int AttackerEggId = -1;
};
struct BrawlixDiedSignal : Signal<BrawlixDiedPayload> {};

// Every hit on an egg, after multipliers and dodge and before the shield.
struct DamageDealtPayload {
    DuelSource Source{};
    double TotalDamage = 0;

    RECORD(DamageDealtPayload, FIELD(Source), FIELD(TotalDamage));
};
struct DamageDealtSignal : Signal<DamageDealtPayload> {};

// An egg was dropped on a slot that shows a mana marker.
struct GenerateExternalManaPayload {
    DuelSource Source{};
    int Amount = 0;

    RECORD(GenerateExternalManaPayload, FIELD(Source), FIELD(Amount));
};
struct GenerateExternalManaSignal : Signal<GenerateExternalManaPayload> {};

struct DuelCompletedPayload {
    Duels::DuelMode DuelMode{};
    bool IsWinner = false;

    RECORD(DuelCompletedPayload, FIELD(DuelMode), FIELD(IsWinner));
};
struct DuelCompletedSignal : Signal<DuelCompletedPayload> {};

// Keyed by the hit slot's id. The damage is what reached its health.
struct DuelSlotReceivedDamagePayload {
    Ref<DuelBoardSlotView> Attacker;
    Ref<DuelBoardSlotView> Slot;
    double Damage = 0;
    // A hit sent back, which is not sent back again.
    bool IsReflection = false;
};
struct DuelSlotReceivedDamageSignal : KeySignal<int, DuelSlotReceivedDamagePayload> {};

struct SlotDroppedSignal : Signal<> {};
struct EnemyReadySignal : Signal<> {};
struct EnemyEggDiedSignal : Signal<> {};
struct DuelEnteredSignal : Signal<> {};
struct ArenaDuelEnteredSignal : Signal<> {};
struct WorldBossDuelEnteredSignal : Signal<> {};
struct FarmDuelEnteredSignal : Signal<> {};

struct BoosterClickedSignal : Signal<DuelBoosterType> {};
struct BoosterUsedSignal : Signal<DuelBoosterType> {};
struct DamageBoosterUsedSignal : Signal<> {};
struct TimerBoosterUsedSignal : Signal<> {};
struct ManaBoosterUsedSignal : Signal<> {};
struct ExperienceBoosterUsedSignal : Signal<> {};

} // namespace Duels
