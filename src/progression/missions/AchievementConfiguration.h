#pragma once

#include "framework/conditions/KGBadgeData.h"
#include "framework/configuration/Configuration.h"
#include "items/ItemState.h"
#include "ui/progressbars/KGProgressBarData.h"

#include <set>

namespace Achievements {

// clang-format off
#define ACHIEVEMENT_STRATEGY_TYPE_VALUES(X) X(Counter) X(Sum) X(SpecificMission)
// clang-format on

// How one signal counts: as one, by its Amount, or when its Id is the mission's target.
NAMED_ENUM(AchievementStrategyType, ACHIEVEMENT_STRATEGY_TYPE_VALUES);

// A mission counts the signal of a class name. Each target reached is claimed in turn for its reward.
struct AchievementMissionData {
    // The reward for a target. Past the end of the list, the last one.
    const Items::ItemState& RewardFor(int targetIndex) const;

    std::string id;
    std::string description;
    GameSprite missionIcon = GameSprite::None;
    std::string signal; // A class name, such as "PlayerLevelUpSignal".
    AchievementStrategyType strategy{};
    std::vector<int> targets;
    std::vector<Items::ItemState> rewards; // One for each target.
    int points = 0; // For the event's progress bar, at each claim.
    int initialProgress = 0;
    bool resetInEachTarget = false; // A claim takes the target off the progress.
    bool endless = false; // It stays on its last target for good.
    std::vector<std::string> targetDescriptionOverride; // In place of "progress/target", by target.

    RECORD(AchievementMissionData, FIELD(id), FIELD(description), FIELD(missionIcon), FIELD(signal), FIELD(strategy),
        FIELD(targets), FIELD(rewards), FIELD(points), FIELD(initialProgress), FIELD(resetInEachTarget), FIELD(endless),
        FIELD(targetDescriptionOverride));
};

// One event of missions: its days, how many missions it draws and which it always has, and its bar.
struct AchievementEventData {
    int Duration = 0; // In days.
    int TotalMissions = 0;
    std::vector<std::string> MandatoryMissionsIds;
    KGProgressBarData ProgressBar;

    RECORD(AchievementEventData, FIELD(Duration), FIELD(TotalMissions), FIELD(MandatoryMissionsIds),
        FIELD(ProgressBar));
};

struct AchievementConfiguration : Configuration {
    static constexpr std::string_view ProgressBarId = "Achievements";

    // Throws for a mission without targets or rewards, or an event without days.
    void Parse() override;

    // The first mission of that id, or none.
    const AchievementMissionData* FindMission(std::string_view id) const;

    // The list's entry for the event, or the fall-back for any event past its end.
    const AchievementEventData& EventData(int eventId) const;

    std::vector<AchievementMissionData> Missions;
    std::vector<AchievementEventData> AchievementEventsData;
    AchievementEventData FallBackAchievementEventData;
    KGBadgeData BadgeData;

    // The names of every signal that some mission counts.
    std::set<std::string, std::less<>> ActiveTriggers;

    RECORD(AchievementConfiguration, REMOTE_FIELD(Missions), REMOTE_FIELD(AchievementEventsData),
        REMOTE_FIELD(FallBackAchievementEventData), REMOTE_FIELD(BadgeData));
};

} // namespace Achievements
