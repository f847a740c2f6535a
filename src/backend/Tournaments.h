#pragma once

#include "base/DateTime.h"
#include "base/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Backend {

class Settings;

// Moves every tournament of the game's settings on to its current round, or the next one when none is running: its
// start date by whole rounds of `TournamentRoundDays`, and its id by the round's first day, so that each round ranks
// afresh. The rewards of the new id are those of the settings' id. Adds both to the remote configuration, and leaves
// it as it is while every event is still in its first round.
void RollTournaments(Settings& settings, std::int64_t now, Base::Json& configuration);

// A tournament of the settings, and how many of its rounds have ended.
struct TournamentEvent {
    std::string firstId; // Of its first round; also that of its reward bands.
    std::string title;
    std::int64_t endedRounds = 0;
    Base::DateTime firstStart;
    int roundDays = 0;

    // The first round has the settings' id, each later one that id with its first day.
    std::string RoundId(std::int64_t round) const;
};
// None while the settings give no events or no round length. Events that can't be read are left out.
std::vector<TournamentEvent> TournamentEvents(Settings& settings, std::int64_t now);

// The world boss's event ends at its settings' end date, and every `WorldBossRoundDays` after it a new one does.
struct WorldBossRound {
    std::int64_t number = 0; // 0 until the settings' end date has passed.
    std::int64_t end = 0; // Unix milliseconds, always ahead.
};
// None while the settings give no end date or no round length.
std::optional<WorldBossRound> CurrentWorldBossRound(Settings& settings, std::int64_t now);

// Puts the end date of the running event into the remote configuration, once the settings' one has passed.
void RollWorldBoss(Settings& settings, std::int64_t now, Base::Json& configuration);

} // namespace Backend
