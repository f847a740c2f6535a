#pragma once

#include "base/OrderedMap.h"
#include "framework/configuration/Configuration.h"
#include "ui/sprites/GameSprite.h"

namespace Tournaments {

// What earns an event's score.
#define TOURNAMENT_ACTION_TYPE_VALUES(X) X(PVEKill) X(PVPKill) X(None)
NAMED_ENUM(TournamentActionType, TOURNAMENT_ACTION_TYPE_VALUES);

// An action earns a score from Min to Max, with a chance in percent.
struct TournamentActionData {
    TournamentActionType Type = TournamentActionType::None;
    double Chance = 100;
    int MinScore = 1;
    int MaxScore = 1;

    RECORD(TournamentActionData, FIELD(Type), FIELD(Chance), FIELD(MinScore), FIELD(MaxScore));
};

struct TournamentEventData {
    std::string EventId; // Also the name of its live-ops domain, and the "id" of its score items.
    GameSprite ScoreSprite = GameSprite::None;
    std::vector<TournamentActionData> Actions;

    RECORD(TournamentEventData, FIELD(EventId), FIELD(ScoreSprite), FIELD(Actions));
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
