#pragma once

#include "framework/services/KGService.h"
#include "social/tournaments/TournamentConfiguration.h"
#include "social/tournaments/TournamentNamespace.h"

namespace Tournaments {

// The timed events in which kills earn score.
class TournamentService : public KGService<TournamentConfiguration, TournamentNamespace> {
public:
    bool IsActiveEvent(std::string_view eventId) const;

    // Throws for an event that the settings do not list.
    GameSprite GetEventSprite(std::string_view eventId) const { return Configuration.Events.At(eventId).ScoreSprite; }
};

} // namespace Tournaments
