#pragma once

#include "base/Enum.h"

namespace Items {

// The things that have an info text. Its numbers are not those of ItemType: the two meet only by name.
// clang-format off
#define ENTITY_TYPE_VALUES(X) \
    X(Gems) X(Gold) X(SegmentedGold) X(Exp) X(SegmentedExp) X(RedCrystal) X(Energy) X(TournamentScore) X(VIPPoints) \
    X(SeasonPassTicket) X(ArenaTicket) X(ArenaTrophy) X(TreasureKey) X(Fragment) X(EggCard) X(Equipment) \
    X(PirateFlag) X(Mana) X(TimerBooster) X(ManaBooster) X(ExperienceBooster) X(DamageBooster) X(SkillPoints) \
    X(WorldBossTicket) X(Chest) X(RandomChest) X(SeasonPassPremium) X(PremiumMembership) X(ClanXP)
// clang-format on
NAMED_ENUM(EntityType, ENTITY_TYPE_VALUES);

} // namespace Items
