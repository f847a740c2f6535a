#pragma once

#include "base/Enum.h"

namespace Items {

// Everything the player can own, earn or spend. SegmentedGold and SegmentedExp are the bags, whose worth grows with the
// player's progress. The numbers are fixed: add new types before Unknown.
// clang-format off
#define ITEM_TYPE_VALUES(X) \
    X(Gold) X(Gems) X(Exp) X(Energy) X(RedCrystal) X(TournamentScore) X(SeasonPassTicket) X(ArenaTicket) \
    X(ArenaTrophy) X(Mana) X(TreasureKey) X(VIPPoints) X(TimerBooster) X(ManaBooster) X(ExperienceBooster) \
    X(DamageBooster) X(Fragment) X(PirateFlag) X(EggCard) X(Equipment) X(Chest) X(RandomChest) X(SegmentedGold) \
    X(SegmentedExp) X(SeasonPassPremium) X(PremiumMembership) X(ClanXP) X(SkillPoints) X(WorldBossTicket) \
    X(LevelChest) X(AvatarFrame) X(Unknown, 9999)
// clang-format on
NAMED_ENUM(ItemType, ITEM_TYPE_VALUES);

} // namespace Items
