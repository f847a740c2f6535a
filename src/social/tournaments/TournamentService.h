#pragma once

#include "framework/services/KGService.h"
#include "items/ItemState.h"
#include "social/tournaments/TournamentConfiguration.h"
#include "social/tournaments/TournamentNamespace.h"
#include "ui/badges/BadgeService.h"

namespace KGInfrastructure {
class KGRandomService;
class LiveOpsService;
class WorldTimeService;
} // namespace KGInfrastructure

namespace Leaderboard {
class TournamentView;
}

namespace Tournaments {

// The timed events in which kills earn score. Each running event has a badge with its countdown, which opens its
// ranking.
class TournamentService : public KGService<TournamentConfiguration, TournamentNamespace> {
public:
    explicit TournamentService(Leaderboard::TournamentView& view);

    void Initialize() override;

    // The score that one kill earned in every running event, already granted.
    std::vector<Items::ItemState> DoAction(TournamentActionType action);

    bool IsActiveEvent(std::string_view eventId) const;

    // Throws for an event that the settings do not list.
    GameSprite GetEventSprite(std::string_view eventId) const { return Configuration.Events.At(eventId).ScoreSprite; }

    // Covers the screen, waits for the ranking and shows the event's. When that fails the player is taken home.
    void OpenTournament(std::string eventId);
    void MoveToCurrentPlayer();

    // Ranks every event, and stops those that the settings no longer list.
    void RefreshEvents();

private:
    void Build(const std::string& eventId);
    void Tick();

    Injected<BadgeService> _badgeService{this};
    Injected<LiveOpsService> _liveOpsService{this};
    Injected<KGRandomService> _randomService{this};
    Injected<WorldTimeService> _worldTimeService{this};
    Ref<Leaderboard::TournamentView> _view;
    struct EventBadge {
        std::string badgeId;
        BadgeSlot slot;
    };
    void RemoveBadge(const std::string& eventId);

    OrderedMap<std::string, EventBadge> _badges; // By the event's id, so that an event that is gone loses its badge.
    std::string openedEventId;
    AnyTask _opening;
};

} // namespace Tournaments
