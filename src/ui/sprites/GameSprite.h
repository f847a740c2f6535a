#pragma once

#include "base/Enum.h"

namespace KGInfrastructure {

// Every picture that the game chooses while it runs. Settings, saves and the backend refer to them by these names,
// slips of spelling included, or by number: never rename one, and add new ones at the end.
// The zero value is an egg, so give a field that starts without a picture the value None.
// clang-format off
#define GAME_SPRITE_VALUES(X) \
    /* Eggs */ \
    X(Stalactite) X(Spider) X(Greengarden) X(Volcano) X(Castle) X(Thunderscale) X(Fighter) X(Stonemaw) X(Crystal) \
    X(Mommy) X(Guardian) X(Cragwalker) X(Stormrider) X(Skeleton) X(Dragon) X(Spy) X(Moltener) X(DarkOctopus) \
    X(Flameclaw) X(Bluefin) X(Waterfang) X(Boltwing) X(DarkChain) X(Dunecrest) X(Stormbringer) X(Snake) X(Krakenclaw) \
    X(Wraithclaw) X(PearlCave) X(Archer) X(Darkclew) X(BlackPhoenix) X(Shark) X(Abyssfin) X(Searfang) X(Thunderclaw) \
    X(Charclaw) X(FireSpikes) X(Earthclock) X(Warrior) X(Rockfist) X(Electroclaw) X(Gloomwing) X(Sparkfang) \
    X(Coralhorn) X(Cinderhide) X(Hunter) X(Frostfloe) X(Hauntflare) X(BlackDragon) X(Stormcrusher) X(Stormwhale) \
    X(Shockhorn) X(Rocktusk) X(Shadowhog) X(Riptide) X(FlameBear) X(EarthBloom) X(Lava) X(Magician) X(Pinkgarden) \
    X(Scarecrow) X(Magma) X(DevilRobot) X(Stormfang) X(Aquarium) X(Phoenix) X(Zapstrike) X(Sunflower) X(StoneDragon) \
    X(Rootbound) X(Crestbreaker) X(Reefspike) X(Hydra) X(Blightforge) X(Voltfiend) X(Thundermaw) X(Emerald) \
    X(Voltquill) X(Aqualord) X(AncientTree) X(GrassClaw) X(Nightshade) X(Infernohorn) X(DevilLizard) X(Rivershard) \
    X(Earthquake) X(Hydrorush) X(Pebblehorn) X(Spectralmaw) X(Blazewing) X(Voltshield) X(DarkPotion) X(BurnDevil) \
    X(CrystalMine) X(Duskmane) X(Shockfang) X(Lightning) X(Tidalmaw) X(Electrobeast) X(ShadowPirate) X(Wavecaller) \
    /* Workshop upgrades */ \
    X(DodgeChanceUpgrade) X(TripleDamageChanceUpgrade) X(HealthUpgrade) X(DamageUpgrade) X(PVPDamageUpgrade) \
    X(GoldUpgrade) X(FlagBonusUpgrade) X(ExpUpgrade) X(EnergyCapacityUpgrade) X(PVPHealthUpgrade) \
    X(DoubleDamageChanceUpgrade) \
    /* Feature badges and badge-slot equipment */ \
    X(ClanBadge) X(ShadowCrest) X(EquipmentsBadge) X(WorkshopBadge) X(SteelInsignia) X(PirateBadge) X(SilverBadge) \
    X(LeaderboardBadge) X(FarmBadge) X(VIPBadge) X(WarriorsBadge) X(TitansInsignia) X(CollectionBadge) \
    X(WorldBossBadge) X(WorldBossBadge1) X(StoreBadge) X(FrostguardInsignia) X(IdleRewardsBadge) X(ObsidianBadge) \
    X(CrimsonEmblem) X(WorldBossLeaderboardBadge) X(SoldiersMark) X(MoonlitInsignia) X(BronzeEmblem) X(KnightsCrest) \
    X(LuckyWheelBadge) X(ArenaBadge) X(AchievementBadge) X(ThornEmblem) X(GreyScaleBadge) X(CopperBadge) \
    X(SkillTreeBadge) X(IronEmblem) X(ConvertMasterBadge) \
    /* Potions */ \
    X(DamagePotionXXL) X(AutoSpeedPotionXXXL) X(EggHealthPotionXXXL) X(EggDefensePotionXL) X(EggHealthPotionS) \
    X(AutoSpeedPotionXS) X(DodgePotionM) X(GoldPotionL) X(EggDefensePotionM) X(EggDefensePotionXS) X(DodgePotionXL) \
    X(DodgePotionS) X(EggDefensePotionXXL) X(AutoSpeedPotionXXL) X(GoldPotionXS) X(GoldPotionXXL) X(DodgePotionXXXL) \
    X(AutoSpeedPotionM) X(EggHealthPotionL) X(DamagePotionL) X(ClicksChargerPotionXS) X(EggHealthPotionXS) \
    X(EggDefensePotionXXXL) X(DodgePotionXS) X(DamagePotionM) X(GoldPotionM) X(ClicksChargerPotionL) X(GoldPotionS) \
    X(AutoSpeedPotionXL) X(DodgePotionL) X(DamagePotionXL) X(DodgePotionXXL) X(GoldPotionXL) X(ClicksChargerPotionXL) \
    X(DamagePotionS) X(DamagePotionXXXL) X(EggDefensePotionL) X(ClicksChargerPotionM) X(ClicksChargerPotionXXL) \
    X(EggHealthPotionM) X(ClicksChargerPotionS) X(DamagePotionXS) X(EggHealthPotionXXL) X(EggDefensePotionS) \
    X(EggHealthPotionXL) X(AutoSpeedPotionL) X(GoldPotionXXXL) X(ClicksChargerPotionXXXL) X(AutoSpeedPotionS) \
    /* Global leaderboard icon */ \
    X(GlobalLeaderboardIcon) \
    /* Swords */ \
    X(Heavenrend) X(Netherfang) X(TheEverblade) X(Thornpiercer) X(TyrantsSaber) X(TempestsFury) X(ObsidianEdge) \
    X(MoonlitBlade) X(RustyCutlass) X(EclipseEdge) X(Spiritcleaver) X(CelestialBlade) X(Voidrend) X(Shadowreaver) \
    X(CrimsonSaber) X(SoldiersSaber) X(SilverFang) X(Bloodletter) X(Frostfang) X(DarkmoonBlade) X(ShadowFang) \
    X(EtherealBlade) X(SunbornEdge) X(Wyrmbane) X(DawnsWrath) X(Eldershard) X(StarlightSaber) X(IronBlade) \
    X(Spiritbane) X(Flamebringer) X(Venomfang) X(WarriorsEdge) X(SteelSword) X(Thunderfang) X(DragonfireCleaver) \
    X(DeathsongBlade) X(FrostbiteBlade) X(TitansCleaver) X(InfinityBlade) X(Emberedge) X(KnightsLongsword) \
    X(PhoenixWing) X(Warbringer) X(Bloodthorn) X(StarsteelSword) X(Nightshard) X(Chaosfang) X(Doomfang) \
    X(Stormpiercer) X(Dragonfang) \
    /* Chests */ \
    X(WhiteAngelChest) X(RareEggChest) X(RareSuitChest) X(ExoticPantsChest) X(CommonEggChest) X(SilverWoodenChest) \
    X(RandomPotionChest) X(CommonSuitChest) X(RandomSuitChest) X(RareShieldChest) X(_50016) X(DevilFlameChest) \
    X(SmallClosedChest) X(LegendaryAccessoriesChest) X(BlueDragonChest) X(MythicSuitChest) X(MythicPotionChest) \
    X(HeartChest) X(RandomEggChest) X(BronzeArenaChest) X(ExoticAccessoriesChest) X(OrangeChest) X(RandomShieldChest) \
    X(SilverArenaChest) X(CommonPotionChest) X(RareAccessoriesChest) X(SmallOpenChest) X(XXLargeOpenChest) \
    X(CommonAccessoriesChest) X(LargeClosedChest) X(UncommonEggChest) X(RarePotionChest) X(MythicBadgeChest) \
    X(ExoticEquipmentChest) X(MythicEggChest) X(ExoticSwordChest) X(MythicBootsChest) X(MythicAccessoriesChest) \
    X(LegendaryEggChest) X(UncommonBadgeChest) X(DamageBoosterChest) X(UncommonPantsChest) X(BlueMagmaChest) \
    X(EpicSuitChest) X(EpicBadgeChest) X(SilverBlueChest) X(UncommonEquipmentChest) X(CommonHelmetChest) \
    X(RandomBadgeChest) X(CommonBootsChest) X(XLargeClosedChest) X(RarePantsChest) X(RandomHelmetChest) X(_50013) \
    X(EpicPantsChest) X(CommonSwordChest) X(TimerBoosterChest) X(RedDragonChest) X(LegendaryPantsChest) \
    X(LegendaryHelmetChest) X(ExoticBadgeChest) X(ExoticHelmetChest) X(LargeOpenChest) X(LegendaryBootsChest) \
    X(RandomEquipmentChest) X(EpicEggChest) X(ExpBoosterChest) X(RandomSwordChest) X(EpicHelmetChest) X(FoxChest) \
    X(LegendarySwordChest) X(EpicPotionChest) X(XLargeOpenChest) X(MediumClosedChest) X(RareHelmetChest) \
    X(RandomPantsChest) X(GoldArenaChest) X(EpicAccessoriesChest) X(RareBootsChest) X(BlueBirdChest) \
    X(UncommonPotionChest) X(LegendaryEquipmentChest) X(PurpleChest) X(MythicEquipmentChest) X(PirateFlagsChest) \
    X(EpicEquipmentChest) X(RareBadgeChest) X(Day7Chest) X(GemChest) X(DiamondArenaChest) X(UncommonShieldChest) \
    X(GreenDragonChest) X(EpicSwordChest) X(CommonPantsChest) X(RandomBootsChest) X(UncommonSwordChest) \
    X(XXLargeClosedChest) X(UncommonBootsChest) X(MythicHelmetChest) X(UncommonAccessoriesChest) X(MythicPantsChest) \
    X(RareSwordChest) X(CommonEquipmentChest) X(MediumOpenChest) X(ExoticBootsChest) X(LegendaryBadgeChest) \
    X(LegendaryPotionChest) X(MythicShieldChest) X(EpicShieldChest) X(ExoticSuitChest) X(MythicSwordChest) \
    X(ManaBoosterChest) X(CommonShieldChest) X(LegendarySuitChest) X(RandomAccessoriesChest) X(RareEquipmentChest) \
    X(EpicBootsChest) X(ExoticEggChest) X(CommonBadgeChest) X(ExoticShieldChest) X(ExoticPotionChest) \
    X(GoldDragonChest) X(PurpleDragonChest) X(LegendaryShieldChest) X(UncommonSuitChest) X(UncommonHelmetChest) \
    /* Tutorial speaker */ \
    X(TutorialSpeaker) \
    /* Fallback */ \
    X(None) \
    /* Currencies, boosters and gem packs */ \
    X(VIPPoints) X(SegmentedGold) X(Exp) X(WorldBossTicket) X(SeasonPassPremium) X(ExperienceBooster) X(GemPackM) \
    X(GemPackXL) X(Mana) X(GemPackXXL) X(SkillPoints) X(PremiumMembership) X(ClanXP) X(Fragment) X(ArenaTicket) \
    X(GemPackL) X(SeasonPassTicket) X(ArenaTrophy) X(RedCrystal) X(GemPackS) X(TimerBooster) X(TreasureKey) X(Energy) \
    X(SegmentedExp) X(DamageBooster) X(ManaBooster) X(Gems) X(PirateFlag) X(Gold) \
    /* Shields */ \
    X(ChaosBulwark) X(SilverGuard) X(BronzeGuard) X(Venomguard) X(FrostAegis) X(SteelWall) X(SoldiersBuckler) \
    X(Warshield) X(Thornwall) X(EternalWall) X(HeavensGuard) X(Frostveil) X(EtherealAegis) X(TheUnbreakable) \
    X(WoodenShield) X(Netherveil) X(DragonsScales) X(ThunderBarrier) X(Nightveil) X(EmberGuard) X(GuardiansAegis) \
    X(Spiritwall) X(Eldershield) X(StarshardShield) X(DawnsLight) X(DarkmoonGuard) X(DragonfireShield) X(Chaoswall) \
    X(StarsteelAegis) X(CrimsonWall) X(Voidshield) X(TempestShield) X(CelestialAegis) X(TitansWall) X(Spiritveil) \
    X(SpiritBastion) X(Wyrmguard) X(MoonlitBarrier) X(WarriorsGuard) X(StoneBulwark) X(ObsidianShield) X(SunbornAegis) \
    X(PhoenixShield) X(StarlightBarrier) X(IronRoundshield) X(ShadowBarrier) X(InfinityAegis) X(EclipseGuard) \
    X(HeavensBastion) X(Deathwall) \
    /* Pirate adventures */ \
    X(TheWaroftheCrimsonSails) X(TheLeviathansEnd) X(TheCurseoftheBoneMedallion) X(TheStolenMap) X(DuelatGoldenBay) \
    X(TheSmugglersBetrayal) X(TheSirenQueensWrath) X(TheRumRunnersErrand) X(RevengeontheBlackTide) \
    X(TheShadowoftheJollyReaper) X(EscapefromPortGallows) X(TheGoldofDeadmansIsle) X(StormoftheCrimsonFleet) \
    X(TheForgottenKingdomBeneaththeWaves) X(WhispersoftheMermaidsLagoon) X(TheKrakensWake) \
    /* Tournament icons */ \
    X(MeatTournament) X(DragonTournamentIcon) \
    /* Avatars */ \
    X(Avatar15) X(Avatar2) X(Avatar16) X(Avatar14) X(Avatar10) X(Avatar18) X(Avatar23) X(Avatar12) X(Avatar21) \
    X(Avatar9) X(Avatar4) X(Avatar26) X(Avatar20) X(Avatar6) X(Avatar13) X(Avatar28) X(Avatar8) X(Avatar5) X(Avatar17) \
    X(Avatar27) X(Avatar25) X(Avatar11) X(Avatar24) X(Avatar19) X(Avatar29) X(Avatar1) X(Avatar3) X(Avatar7) \
    X(Avatar22) \
    /* Boots */ \
    X(SpiritwalkBoots) X(EternalTreads) X(KnightsBoots) X(InfinityWalkers) X(TitansGreaves) X(WyrmguardBoots) \
    X(ChaosSabatons) X(ShadowguardBoots) X(WarriorsTreads) X(StarlightBoots) X(FlameguardBoots) X(EmberSabatons) \
    X(ObsidianBoots) X(CelestialTreads) X(TempestWalkers) X(Doomwalkers) X(CrimsonSabatons) X(IronSabatons) \
    X(SilverSabatons) X(SunbornBoots) X(SpiritveilBoots) X(NetherveilBoots) X(MoonlitBoots) X(Thunderwalkers) \
    X(Voidwalkers) X(ThornstepSabatons) X(SoldiersBoots) X(Venomboots) X(TheEmperorsBoots) X(FrostveilBoots) \
    X(NetherSabatons) X(EternalWalkers) X(DeathTreads) X(SteelGreaves) X(SunfireBoots) X(BronzeSabatons) \
    X(StarsteelWalkers) X(HeavenveilWalkers) X(PhoenixSabatons) X(FrostguardBoots) X(DarkmoonWalkers) X(Thornwalkers) \
    X(DragonfireSabatons) X(LeatherBoots) X(EclipseBoots) X(VoidTreads) X(StarshardSabatons) X(ShadowWalkers) \
    X(HeavensSabatons) X(ElderSabatons) \
    /* Helmets */ \
    X(WarriorsMask) X(SteelHelmet) X(HeavensVisor) X(NightveilHelm) X(SoldiersHelm) X(InfinityCrown) X(SunbornCrown) \
    X(Thundercap) X(TheImperiumCrown) X(SpiritveilCrown) X(BronzeVisor) X(VoidHelm) X(MoonlitCrown) X(SpiritveilMask) \
    X(ObsidianHelm) X(StarshardMask) X(DarkmoonVisor) X(Thornguard) X(WarVisor) X(DragonfireHelm) X(CelestialHelm) \
    X(EclipseHelm) X(CrimsonHood) X(Eldermask) X(FrostguardCrown) X(StarsteelHelm) X(SunfireMask) X(FrostveilCrown) \
    X(StarlightMask) X(WyrmguardMask) X(Deathhood) X(SilverCrown) X(EmberCrown) X(DragonheadHelm) X(SpiritMask) \
    X(TempestHelm) X(PhoenixVisor) X(TitansCrown) X(ChaosMask) X(Shadowguard) X(ShadowMask) X(Heavenveil) \
    X(FrostguardHelm) X(IronCap) X(NetherCrown) X(EternalCrown) X(Flameguard) X(KnightsHelm) X(Doomcap) X(VenomMask) \
    /* Armours */ \
    X(KnightsPlate) X(EmberCloak) X(Voidmail) X(StarshardArmor) X(TitansArmor) X(VoidArmor) X(MoonlitArmor) \
    X(SoldiersVest) X(NetherveilArmor) X(FrostguardPlate) X(HeavenveilArmor) X(Venommail) X(EternalMail) \
    X(SunbornSuit) X(SilverPlate) X(ObsidianVestment) X(DragonhideSuit) X(IronPlate) X(CelestialArmor) \
    X(TheEmperorsAegis) X(Eldermail) X(FlameguardPlate) X(Doomplate) X(WarriorsArmor) X(ThunderPlate) X(EternalCloak) \
    X(NightveilCloak) X(DragonfirePlate) X(SteelBrigandine) X(SunfirePlate) X(ShadowCloak) X(Deathmail) X(ChaosMail) \
    X(SpiritveilCloak) X(CrimsonMail) X(Thornmail) X(WyrmguardArmor) X(StarsteelSuit) X(EclipseSuit) X(LeatherArmor) \
    X(ShadowguardSuit) X(PhoenixVestment) X(FrostveilSuit) X(InfinitySuit) X(DarkmoonCloak) X(Spiritmail) \
    X(NetherVestment) X(HeavensVestment) X(TempestPlate) X(StarlightCloak) \
    /* Egg backgrounds */ \
    X(FlameclawBackground) X(StalactiteBackground) X(VoltfiendBackground) X(AqualordBackground) X(ZapstrikeBackground) \
    X(CastleBackground) X(MoltenerBackground) X(BlightforgeBackground) X(TidalmawBackground) X(StormwhaleBackground) \
    X(AncientTreeBackground) X(HydrorushBackground) X(WavecallerBackground) X(WraithclawBackground) \
    X(ArcherBackground) X(DarkclewBackground) X(EarthclockBackground) X(HydraBackground) X(SparkfangBackground) \
    X(CoralhornBackground) X(WarriorBackground) X(RivershardBackground) X(LightningBackground) \
    X(BlackPhoenixBackground) X(BoltwingBackground) X(CragwalkerBackground) X(BlackDragonBackground) \
    X(GreengardenBackground) X(BurnDevilBackground) X(DarkOctopusBackground) X(DevilLizardBackground) \
    X(VoltshieldBackground) X(RootboundBackground) X(DevilRobotBackground) X(CrystalMineBackground) X(SnakeBackground) \
    X(ShockfangBackground) X(LavaBackground) X(GloomwingBackground) X(StormcrusherBackground) X(SpectralmawBackground) \
    X(DarkPotionBackground) X(AbyssfinBackground) X(CrystalBackground) X(InfernohornBackground) \
    X(PinkgardenBackground) X(CharclawBackground) X(EmeraldBackground) X(SharkBackground) X(MommyBackground) \
    X(PhoenixBackground) X(ElectroclawBackground) X(HauntflareBackground) X(RiptideBackground) X(AquariumBackground) \
    X(StonemawBackground) X(ShadowhogBackground) X(KrakenclawBackground) X(DarkChainBackground) X(ReefspikeBackground) \
    X(GuardianBackground) X(FrostfloeBackground) X(DragonBackground) X(FlameBearBackground) X(RocktuskBackground) \
    X(FighterBackground) X(SpyBackground) X(VoltquillBackground) X(VolcanoBackground) X(WaterfangBackground) \
    X(MagmaBackground) X(SkeletonBackground) X(HunterBackground) X(StormbringerBackground) X(MagicianBackground) \
    X(ShockhornBackground) X(SearfangBackground) X(SunflowerBackground) X(BluefinBackground) X(BlazewingBackground) \
    X(ThundermawBackground) X(GrassClawBackground) X(ThunderclawBackground) X(StormriderBackground) \
    X(StoneDragonBackground) X(ShadowPirateBackground) X(FireSpikesBackground) X(SpiderBackground) \
    X(NightshadeBackground) X(PebblehornBackground) X(EarthBloomBackground) X(ThunderscaleBackground) \
    X(DuskmaneBackground) X(DunecrestBackground) X(EarthquakeBackground) X(ElectrobeastBackground) \
    X(CrestbreakerBackground) X(PearlCaveBackground) X(StormfangBackground) X(CinderhideBackground) \
    /* Pirate skills */ \
    X(BlackPowderBarrage) X(PirateDefense) X(SeaLegs) X(CannonballToss) X(DeckhandsStrike) X(LeviathansRoar) \
    X(WindcatchersDash) X(PirateAttackDamage) X(RopeSwinger) X(GunpowderTrickshot) X(CursedBladeSlash) \
    X(IntimidatingStare) X(CaptainsCommand) X(GhostlyParry) X(SharkbiteKick) X(BottleSmash) \
    /* Avatar frames */ \
    X(FireAvatarFrame) X(GoldAvatarFrame) X(PreimiumAvatarFrame) X(Season1AvatarFrame) X(WildAvatarFrame) \
    /* Pants */ \
    X(TempestGreaves) X(MoonlitLegguards) X(SunfireGreaves) X(DarkmoonBreeches) X(IronGreaves) X(WyrmguardLeggings) \
    X(SteelTrousers) X(Voidpants) X(FlameguardBreeches) X(StarshardPants) X(VoidGreaves) X(PhoenixBreeches) \
    X(CrimsonGreaves) X(DeathGreaves) X(SpiritguardLeggings) X(CelestialLegplates) X(ShadowguardGreaves) \
    X(ChaosLegguards) X(StarlightBreeches) X(BronzeBreeches) X(ThunderGreaves) X(DragonfireLegguards) \
    X(FrostveilTrousers) X(EclipseGreaves) X(SilverGreaves) X(LeatherLeggings) X(ElderguardPants) X(TitansLegplates) \
    X(NetherLeggings) X(EternalBreeches) X(NetherveilTrousers) X(SoldiersLegguards) X(ShadowLeggings) \
    X(EternalGreaves) X(ThornwovenPants) X(EmberLegplates) X(HeavensLegplates) X(HeavenveilGreaves) X(KnightsLeggings) \
    X(DoomplateBreeches) X(FrostguardPants) X(VenombarkGreaves) X(StarsteelPants) X(WarriorsPants) X(TheKingsGreaves) \
    X(SpiritveilLeggings) X(ObsidianGreaves) X(ThornbarkLeggings) X(InfinityLeggings) X(SunbornPants) \
    /* Seed */ \
    X(GoldenSeed) \
    /* Mission icons */ \
    X(PlayNormalBattleMissionIcon) X(UseTimerBoosterMissionIcon) X(CollectGemsMissionIcon) \
    X(CompleteTreasureHuntMissionIcon) X(PlayArenaBattleMissionIcon) X(PlayWorldBossBattleMissionIcon) \
    X(OpenTreasureHuntChest) X(KillEggsMissionIcon) X(ConvertGoldPackMissionIcon) X(UseDamageBoosterMissionIcon) \
    X(CollectGoldPackMissionIcon) X(CollectDamageBoosterMissionIcon) X(UseManaBoosterMissionIcon) \
    X(CollectManaBoosterMissionIcon) X(CollectTimerBoosterMissionIcon) X(UseExperienceBoosterMissionIcon) \
    X(CollectExperienceBoosterMissionIcon) X(SpendGemsMissionIcon) X(ClanRankUpMissionIcon) X(LevelUpMissionIcon) \
    X(EnterWorldBossMissionIcon) X(MakeAPurchaseMissionIcon) X(WorldBossDealDamageMissionIcon) \
    X(UseAnyBoosterMissionIcon) X(LoginMissionIcon) \
    /* Rings */ \
    X(NetherveilRing) X(FlameguardBand) X(TempestRing) X(ShadowguardRing) X(SoldiersRing) X(WarriorsBand) \
    X(SunbornLoop) X(VenomRing) X(EternalBand) X(EclipseBand) X(ShadowLoop) X(HeavensLoop) X(Spiritband) \
    X(StarshardLoop) X(FrostguardRing) X(VoidRing) X(SilverLoop) X(ChaosLoop) X(PhoenixSignet) X(ThornwovenRing) \
    X(SunfireBand) X(ThornRing) X(ElderBand) X(SpiritveilLoop) X(IronBand) X(CelestialSignet) X(DoomRing) \
    X(ObsidianBand) X(WyrmguardLoop) X(CrimsonSignet) X(TheEternalBand) X(VoidLoop) X(DragonfireRing) X(StarlightBand) \
    X(NetherBand) X(TitansRing) X(StarsteelBand) X(MoonlitBand) X(ThunderBand) X(BronzeSignet) X(EternalSignet) \
    X(EmberRing) X(DeathRing) X(FrostveilLoop) X(KnightsLoop) X(InfinityBand) X(SteelLoop) X(DarkmoonLoop) \
    X(HeavenveilLoop) X(CopperRing) \
    /* Clan badges */ \
    X(ClanBadge15) X(ClanBadge13) X(ClanBadge2) X(ClanBadge10) X(ClanBadge8) X(ClanBadge5) X(ClanBadge4) X(ClanBadge3) \
    X(ClanBadge14) X(ClanBadge16) X(ClanBadge7) X(ClanBadge6) X(ClanBadge12) X(ClanBadge1) X(ClanBadge11) \
    X(ClanBadge9) \
    /* Other icons */ \
    X(AchAI1) X(FlameAI) X(TreasureHuntBadge) X(TreasureHuntClosedChest) X(TreasureHuntOpenChest) \
    X(DailyRewardsBadge) \
    /* Factory tiles */ \
    X(GoldPress) X(GoldFoundry) X(GemMine)
// clang-format on
NAMED_ENUM(GameSprite, GAME_SPRITE_VALUES);

} // namespace KGInfrastructure
