#pragma once

#include "framework/services/KGService.h"
#include "social/arena/ArenaConfiguration.h"
#include "social/arena/ArenaNamespace.h"
#include "ui/badges/BadgeService.h"

namespace KGInfrastructure {
class AnalyticsService;
class FeatureUnlockService;
class LiveOpsService;
class NotificationService;
class UserService;
class WorldTimeService;
class WorldsService;
} // namespace KGInfrastructure

namespace Reminders {
class PushNotificationService;
}

namespace Arena {

class ArenaView;

// The opponent's rank, drawn uniformly from the ranks around the player's own that can be fought: `below` ranks
// towards the first and `above` towards the last. None when the window holds nobody but the player.
std::optional<int> DrawOpponentRank(int myRank, int players, int below, int above,
    const std::function<bool(int rank)>& canBeFought, const std::function<int(int min, int max)>& random);

// What the next fight takes, as an amount to pay: a ticket while there is one, or else the price of so many fights
// bought today. Throws std::out_of_range when there is no ticket and no price.
Items::ItemState BattlePrice(const ArenaNamespace& data, const std::vector<Items::ItemState>& outOfTicketsPrices);

// The weekly ranking of a world's players by their trophies, which the backend keeps as a live-ops score. The player
// fights one opponent from the ranks around their own per opening of the screen, for a ticket or a price.
class ArenaService : public KGService<ArenaConfiguration, ArenaNamespace> {
public:
    static constexpr const char* Domain = "Arena";

    explicit ArenaService(ArenaView& view);

    void Initialize() override;

    // The player's rank. Throws before the first ranking has come.
    int MyRank() const;

    // As of the last ranking, and 0 until there is one.
    int Trophies() const;
    void AddTrophies(int trophies);

    // Covers the screen, waits for the ranking, and shows the arena; home again when that fails.
    void OpenArena();
    void MatchBattle();
    void MoveToCurrentPlayer();

    bool IsInCooldown() const { return _isInCooldown; }

private:
    void Build();
    void Tick();
    void OnDayMoveOn();
    void OnPlayerLoggedIn();
    std::int64_t ArenaSecondsLeft() const;

    Injected<AnalyticsService> _analyticsService{this};
    Injected<BadgeService> _badgeService{this};
    Injected<FeatureUnlockService> _featureUnlockService{this};
    Injected<LiveOpsService> _liveOpsService{this};
    Injected<NotificationService> _notificationService{this};
    Injected<Reminders::PushNotificationService> _pushNotificationService{this};
    Injected<UserService> _userService{this};
    Injected<WorldTimeService> _worldTimeService{this};
    Injected<WorldsService> _worldsService{this};
    Ref<ArenaView> _view;
    BadgeSlot _badge;
    AnyTask _opening;
    Items::ItemState _currentBattlePrice;
    TimeSpan _arenaTimeLeft;
    bool _isInCooldown = false;
    bool _isAvailable = false;
};

} // namespace Arena
