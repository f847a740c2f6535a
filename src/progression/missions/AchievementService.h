#pragma once

#include "framework/services/KGService.h"
#include "progression/missions/AchievementConfiguration.h"
#include "progression/missions/AchievementNamespace.h"
#include "ui/badges/BadgeService.h"

namespace KGInfrastructure {
class AnalyticsService;
class FeatureUnlockService;
class HomeService;
class ProgressBarService;
class ScreenService;
struct Replication;
} // namespace KGInfrastructure

namespace Achievements {

class AchievementView;

// Runs the events of missions one after another: draws each event's missions, counts the signals that they name, and
// grants a target's reward when the player claims it. The missions screen is its own.
class AchievementService : public KGService<AchievementConfiguration, AchievementNamespace> {
public:
    explicit AchievementService(AchievementView& view);

    void Initialize() override;

    const AchievementEventData& GetCurrentEventData() const { return Configuration.EventData(Data().CurrentEventId()); }

    // Draws the running event's missions afresh: the mandatory ones, then others at random.
    void GenerateMissions();

    // Whether the mission's current target is reached and waits to be claimed.
    bool IsClaimable(std::string_view missionId) const;

    // Grants the current target's reward and moves on. The sources are where the notes of the reward and of the points
    // rise from, if they are still there. False when there was nothing to claim.
    bool Claim(std::string_view missionId, Ref<Node> rewardSource = {}, Ref<Node> pointsSource = {});

    // Builds the screen and switches to it.
    Task<> OpenAchievement();

    bool IsExistCollectableMission() const;
    void ClaimAll();

    void Tick(std::int64_t now);

private:
    void OnTriggerInvoked(const Replication& replication);
    void OnClaimAchievement(const AchievementMissionData& mission);
    void OnPlayerLoggedIn();
    void Count(const AchievementMissionData& mission, PlayerAchievementStatusData& status, std::int64_t id,
        std::int64_t amount) const;
    void EndEvent();
    bool HasClaimableStatus() const;

    Injected<AnalyticsService> _analyticsService{this};
    Injected<BadgeService> _badgeService{this};
    Injected<FeatureUnlockService> _featureUnlockService{this};
    Injected<HomeService> _homeService{this};
    Injected<ProgressBarService> _progressBarService{this};
    Injected<ScreenService> _screenService{this};
    Ref<AchievementView> _view;
    BadgeSlot _badge;
    bool _isOpened = false;
};

} // namespace Achievements
