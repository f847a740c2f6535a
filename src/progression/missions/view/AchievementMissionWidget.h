#pragma once

#include "progression/missions/AchievementConfiguration.h"
#include "ui/View.h"

namespace KGInfrastructure {
class KGRewardView;
}
namespace kit {
class Bar;
}

namespace Achievements {

struct PlayerAchievementStatusData;

// One mission's row: what it asks, how far the player is, its next reward and points, and the claim button once its
// target is reached. It reads the player's progress afresh each time it draws.
class AchievementMissionWidget : public Node {
public:
    void Initialize(const AchievementMissionData& mission, GameSprite pointsIcon);
    const std::string& MissionId() const { return _mission.id; }

    bool IsMissionCompleted() const;
    void Refresh();
    void Claim();

protected:
    void Build() override;
    void Awake() override;

private:
    void ShowActiveMission(PlayerAchievementStatusData& status);
    void ShowEndedMission(PlayerAchievementStatusData& status);

    AchievementMissionData _mission;

    BOUND(Box, background);
    BOUND(Image, missionImage);
    BOUND(Text, titleText);
    BOUND(kit::Bar, progressSlider);
    BOUND(Text, progressText);
    BOUND(KGRewardView, rewardView);
    BOUND(Image, pointsImage);
    BOUND(Text, pointsText);
    BOUND(Button, claimButton);
    BOUND(Node, completedOverlay);
};

} // namespace Achievements
