#pragma once

#include "framework/services/KGService.h"
#include "items/ItemState.h"
#include "social/tournaments/TournamentConfiguration.h"
#include "social/tournaments/TournamentNamespace.h"

namespace Tournaments {

// The timed events in which kills earn score.
class TournamentService : public KGService<TournamentConfiguration, TournamentNamespace> {
public:
    bool IsActiveEvent(std::string_view eventId) const;

    // Grants the score that the action earns in each running event, and gives the items granted.
    std::vector<Items::ItemState> DoAction(TournamentActionType action) const;

    // Throws for an event that the settings do not list.
    GameSprite GetEventSprite(std::string_view eventId) const { return Configuration.Events.At(eventId).ScoreSprite; }
};

} // namespace Tournaments
