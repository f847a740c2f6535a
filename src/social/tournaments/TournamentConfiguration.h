#pragma once

#include "base/OrderedMap.h"
#include "framework/conditions/KGBadgeData.h"
#include "framework/conditions/KGCondition.h"
#include "framework/configuration/Configuration.h"
#include "framework/time/KGDate.h"
#include "ui/sprites/GameSprite.h"

namespace Tournaments {

// What earns tournament score. The duels report kills of other modes not at all.
#define TOURNAMENT_ACTION_TYPE_VALUES(X) X(PVEKill, 0) X(PVPKill) X(None)
NAMED_ENUM(TournamentActionType, TOURNAMENT_ACTION_TYPE_VALUES);

// A kill of the type earns a score from MinScore to MaxScore, both included, with a chance of Probability percent.
struct TournamentActionData {
    TournamentActionType Type = TournamentActionType::None;
    int Probability = 0;
    int MinScore = 0;
    int MaxScore = 0;

    RECORD(TournamentActionData, FIELD(Type), FIELD(Probability), FIELD(MinScore), FIELD(MaxScore));
};

struct TournamentEventData {
    std::string EventId; // Also the name of its live-ops domain, and the "id" of its score items.
    std::string EventTitle;
    GameSprite ScoreSprite = GameSprite::None;
    std::vector<KGCondition> Conditions; // All must hold for the event to start for a player.
    KGBadgeData BadgeData;
    KGDate StartDate; // Its first moment in UTC, with the delay added, is the start.
    int StartDelayInHours = 0;
    int DurationInMinutes = 0;
    std::vector<TournamentActionData> Actions;

    // Unix milliseconds. Throws for a start date that does not exist.
    std::int64_t StartTimestamp() const
    {
        return StartDate.ToUnixTimestamp() + std::int64_t(StartDelayInHours) * 3'600'000;
    }
    std::int64_t EndTimestamp() const { return StartTimestamp() + std::int64_t(DurationInMinutes) * 60'000; }

    RECORD(TournamentEventData, FIELD(EventId), FIELD(EventTitle), FIELD(ScoreSprite), FIELD(Conditions),
        FIELD(BadgeData), FIELD(StartDate), FIELD(StartDelayInHours), FIELD(DurationInMinutes), FIELD(Actions));
};

// The backend moves each event's dates and id on to its current round, so the events never go stale.
struct TournamentConfiguration : Configuration {
    // Throws for an event whose start does not exist, so that a refresh that brings one keeps the settings as they
    // were: the clock of every event is read on every frame.
    void Parse() override
    {
        Events.clear();
        for (const TournamentEventData& event : EventsData) {
            event.EndTimestamp();
            Events.Set(event.EventId, event);
        }
    }

    std::vector<TournamentEventData> EventsData;

    OrderedMap<std::string, TournamentEventData> Events;

    RECORD(TournamentConfiguration, REMOTE_FIELD(EventsData));
};

} // namespace Tournaments
