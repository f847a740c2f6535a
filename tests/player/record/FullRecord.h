/*
 * Supplies one complete player record as JSON text, in the exact form in which the record is
 * written back. The text is kept in short lines for reading and joined into a single line on each
 * call. KGPlayerTest parses it strictly and compares the written result character by character, so
 * the order of members, the spelling of enum values and the form of each number are all part of
 * what is checked. Its other tests take single values from here, such as the bag size of 2 or
 * 4000000000 gems, and fail if those change.
 */
#pragma once

#include <string>
#include <string_view>

// A record in which every member is set and every list has entries, as the game writes it but for the line breaks.
// Saved players depend on these names and forms: add to it, and change nothing.
inline std::string FullRecord()
{
    // Many values sit where a careless conversion would show. Exp 9007199254740993 is 2^53 + 1,
    // which a double cannot hold; amounts such as 5000000000 do not fit in 32 bits;
    // 9223372036854775807 is the largest signed 64-bit number; and 0.30000000000000004 needs all
    // 17 digits. The timestamps differ from one another, so two swapped members are noticed. Egg
    // "9" stands before "1", so the order read must be kept and not sorted. Energy 31 exceeds its
    // maximum of 25 and has to survive reading. The name tests escaped quotes and characters
    // beyond ASCII; in a raw string the backslash reaches the parser unchanged.
    constexpr std::string_view lines = R"({
"ProfileNamespace":{"Name":"Zoë \"蛋\" 🥚","UserId":"u-1","Server":3,"AvatarId":"Avatar2","FrameId":"#3AA5FF",
"AvatarFrameType":"Wild","OwnedAvatarFrameTypes":["Gold","Wild"]},
"AchievementNamespace":{"CurrentEventId":4,"AchievementStatus":{
"win":{"Progress":5000000000,"CurrentTargetIndex":2,"InClaimMode":true,"MissionIdsHistory":[7,3]},
"buy":{"Progress":1,"CurrentTargetIndex":0,"InClaimMode":false,"MissionIdsHistory":[]}}},
"ProgressBarNamespace":{"ProgressionMap":{"Duels":3,"Achievements":40},"CollectedMilestones":{"Duels":[1,0]}},
"VIPNamespace":{"VIP":2,"VIPPoints":350,"IsPremium":true,"ClaimedVIPRewards":[2,1]},
"LevelNamespace":{"Level":17,"Exp":9007199254740993},
"EnergyNamespace":{"Energy":31,"MaxEnergy":25,"LastReceivedEnergyTimestamp":1749038400001},
"DuelsNamespace":{"Boosters":{"ManaBooster":3,"DamageBooster":1,"TimerBooster":2,"ExperienceBooster":4},
"Progression":{"Progress":55,"IsWaitingForNextStage":true},"PVPDamage":1.5,"PVEDamage":2.5,"PVPHealth":3.5,
"PVEHealth":4.5,"DoubleDamageChance":5.5,"TripleDamageChance":6.5,"DodgeChance":7.5,"GoldDropBonus":8.5,
"ExpDropBonus":0.30000000000000004},
"TreasureHuntNamespace":{"TreasureKeys":6,"CurrentStage":1,"NextStageOpenTimestamp":1749038400002,
"CollectedTreasures":[8,2],"TreasuresRewardsIndex":[0,5]},
"StatisticsNamespace":{"TotalEggsKilled":900,"TotalGoldCollected":123456.75,"TotalArenaVictories":12,
"TotalPlayedDays":9,"LastLoginDate":{"year":2025,"month":6,"day":4}},
"CoreCurrencyNamespace":{"Gold":1234.125,"SegmentedGold":7,"Gems":4000000000},
"FactoryNamespace":{"FactoryData":[{"Id":2,"CollectTimestamp":1749038400003,"RedMarkOnCompletion":true}],
"TotalGoldCollected":10.5},
"CollectionNamespace":{"Eggs":{
"9":{"state":{"id":9,"isUnlocked":true,"shards":4,"stars":3,"level":11,"exp":5000000001}},
"1":{"state":{"id":1,"isUnlocked":false,"shards":2,"stars":0,"level":0,"exp":0}}},
"EggSlots":[{"Status":"Busy","EggId":9},{"Status":"Empty","EggId":-1}],
"ActiveEggs":[{"state":{"id":9,"isUnlocked":true,"shards":4,"stars":3,"level":11,"exp":5000000001}}]},
"SeasonPassNamespace":{"Season":2,"Level":5,"Tickets":30,"GoldPassEnable":true,"FreeRewardsClaimed":[1,3],
"GoldRewardsClaimed":[2]},
"WorkshopNamespace":{"State":{"Dodge":4,"Attack":120}},
"SkillsTreeNamespace":{"Skills":[{"Id":3,"Level":2}],"SkillPoints":8},
"PromotionNamespace":{"PurchasedProducts":[{"Id":"starter","ExpiredTimestamp":9223372036854775807}],
"CollectedPromoCodes":["HATCH"],"DailyOffersIds":["free","gems"]},
"LiveOpsNamespace":{"ActivatedLocalEventsTimestamp":{"season_pass_2":1749038400004}},
"PirateNamespace":{"TotalWorkers":2,"Flags":5000000002,"IdlePirateEndTimestamp":1749038400005,
"XPowerEndTimestamp":1749038400006,"XDefenseEndTimestamp":1749038400007,"ResourcesDefenseEndTimestamp":1749038400008,
"ActiveAdventures":{"4":1749038400009},"PirateItemsPurchased":{"cannon":5000000003},"RaidBenefits":1,
"AttackDamage":5000000004,"DefenseDamage":5000000005},
"DailyRewardsNamespace":{"TotalDailyRewardsCollectedDays":8,"IsEligibleToCollectDailyRewards":true},
"IdleRewardsNamespace":{"ExtraMaxSecondsForIdleRewards":3600,"LastIdleRewardsClaimedTimestamp":1749038400010,
"ExtraRewardsIdsCache":[5]},
"MailBoxNamespace":{"CollectedMailsIds":["m1"]},
"EquipmentsNamespace":{"InventoryEquipments":[{"Id":7,"Name":"Shadow Crest","Stars":1,"Pieces":2,"Rarity":"Epic",
"Level":3,"Exp":5000000006,"Type":"Badge","Effects":[{"Type":"HealthIncrease","Rarity":"Rare","Value":12.5}],
"TotalMinutes":0}],
"EquippedItems":[{"Id":8,"Name":"Blade","Stars":2,"Pieces":0,"Rarity":"Common","Level":5,"Exp":1,"Type":"Sword",
"Effects":[{"Type":"DamageIncrease","Rarity":"Common","Value":2.5}],"TotalMinutes":0}],
"ActivePotions":[{"PotionData":{"Id":90,"Name":"Brew","Stars":0,"Pieces":1,"Rarity":"Mythic","Level":1,"Exp":0,
"Type":"Potion","Effects":[{"Type":"DodgeChanceIncrease","Rarity":"Exotic","Value":0.5}],"TotalMinutes":30},
"ExpiredTime":1749038400011}],"Fragments":44,"BagSize":2},
"ArenaNamespace":{"Tickets":3,"MaxTickets":5,"DailyOutOfTicketsCount":1},
"LuckyWheelNamespace":{"Crystal":13},
"WorldBossNamespace":{"WorldBossTickets":2},
"TournamentNamespace":{"ActiveEvents":["hunt"]},
"FeatureUnlockNamespace":{"AlreadySeenFeatures":["Workshop","Arena"]},
"ChestsNamespace":{"ChestsXp":{"eggs":21}}
})";
    // The literal is read-only, so the line breaks are taken out of a copy, and each caller gets a
    // string of its own.
    std::string text(lines);
    // Breaks stand between JSON tokens, so removing them changes no value. Only the break itself
    // goes: indenting a line would leave spaces in the text and spoil the exact comparison, and a
    // break placed inside a quoted value would silently join its two halves.
    std::erase(text, '\n');
    return text;
}
