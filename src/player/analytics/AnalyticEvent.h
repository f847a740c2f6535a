#pragma once

#include "base/Enum.h"

namespace KGInfrastructure {

// What analytics can be told. The name is sent in snake_case.
// clang-format off
#define ANALYTIC_EVENT_VALUES(X) \
    X(GameLoaded) X(BadgeClicked) X(PlayerProfileChanged) X(BoosterUsed) X(LevelEvent) X(ButtonClicked) X(ClaimedMail) \
    X(DeleteUser) X(DeleteMail) X(IdleRewardsClaimed) X(NewDay) X(DailyRewardsCollected) X(VIPRewardsClaimed) \
    X(AchievementMissionsGenerated) X(CredentialsChanged) X(ProfanityDetected) X(MilestoneCollected) \
    X(ClearProgressBar) X(VIPPackageClaimed) X(SkillTreeUpgraded) X(SeasonPassClaimed) X(LoaderOpened) X(LoaderClosed) \
    X(RewardSpent) X(RewardEarned) X(TransitionOpened) X(TransitionClosed) X(TutorialStarted) X(TutorialStep) \
    X(TutorialFinished) X(ResetSkillTree) X(Authentication) X(MissionClaimed) X(Namespace) X(ClanAction) \
    X(NetworkMetrics) X(ChestPurchased) X(LuckyWheelSpin) X(PopUpOpened) X(PopUpClosed) X(SessionEnded) X(EggUsed) \
    X(EggRemoved) X(EggUnlocked) X(EggRankUp) X(TreasureHuntClaimed) X(TreasureHuntStageCompleted) X(Purchased) \
    X(ConvertMasterUsed) X(RateUs) X(PotionUsed) X(EquipmentUsed) X(EquipmentPromoted) X(EquipmentDropped) \
    X(EquipmentDroppedAll) X(EquipmentAuto) X(EquipmentRemoved) X(WorkshopUpgrade)
// clang-format on
NAMED_ENUM(AnalyticEvent, ANALYTIC_EVENT_VALUES);

} // namespace KGInfrastructure
