#pragma once

#include "base/OrderedMap.h"
#include "framework/configuration/Configuration.h"
#include "ui/sprites/GameSprite.h"

namespace Tournaments {

struct TournamentEventData {
    std::string EventId; // Also the name of its live-ops domain, and the "id" of its score items.
    GameSprite ScoreSprite = GameSprite::None;

    RECORD(TournamentEventData, FIELD(EventId), FIELD(ScoreSprite));
};

struct TournamentConfiguration : Configuration {
    void Parse() override
    {
        Events.clear();
        for (const TournamentEventData& event : EventsData)
            Events.Set(event.EventId, event);
    }

    std::vector<TournamentEventData> EventsData;

    OrderedMap<std::string, TournamentEventData> Events;

    RECORD(TournamentConfiguration, REMOTE_FIELD(EventsData));
};

} // namespace Tournaments
