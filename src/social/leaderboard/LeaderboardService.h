#pragma once

#include "framework/services/KGService.h"
#include "social/leaderboard/LeaderboardConfiguration.h"
#include "ui/badges/BadgeService.h"
#include "ui/kit/ReelScrollView.h"

namespace KGInfrastructure {
class FeatureUnlockService;
class LiveOpsService;
class UserService;
class WorldTimeService;
} // namespace KGInfrastructure

namespace Leaderboard {

class LeaderboardView;

// The world's ranking by progress, and its clans by experience, with the rewards of the weekly day.
class LeaderboardService : public KGService<LeaderboardConfiguration> {
public:
    explicit LeaderboardService(LeaderboardView& view);

    void Initialize() override;

    // The player's rank in the world, and anyone else's. They throw before the first ranking has come.
    int MyRank() const;
    int GetRank(std::string_view hashUserId) const;

    // Covers the screen, waits for the ranking, and shows the world tab. When that fails the player is taken home.
    void OpenWorldLeaderboard();
    void OpenLeaderboard(bool isClanCategory);
    void MoveToCurrentPlayer();

    // The clans tab: how many clans there are, and the row that shows the clan of an entry. Without them the tab is
    // empty.
    struct ClanRanking {
        std::function<int()> count;
        kit::ReelScrollView::RowTemplate rowTemplate;
    };
    void SetClanRanking(ClanRanking ranking) { _clanRanking = std::move(ranking); }

private:
    void Build();
    void Tick();
    void OnPlayerLoggedIn();

    Injected<BadgeService> _badgeService{this};
    Injected<FeatureUnlockService> _featureUnlockService{this};
    Injected<LiveOpsService> _liveOpsService{this};
    Injected<WorldTimeService> _worldTimeService{this};
    Ref<LeaderboardView> _view;
    BadgeSlot _badge;
    AnyTask _opening;
    ClanRanking _clanRanking;
    bool _isClanCategory = false;
};

} // namespace Leaderboard
