#pragma once

#include "base/Json.h"

#include <cstdint>

namespace Backend {

class Settings;

// Moves every tournament of the game's settings on to its current round, or the next one when none is running: its
// start date by whole rounds of `TournamentRoundDays`, and its id by the round's first day, so that each round ranks
// afresh. The rewards of the new id are those of the settings' id. Adds both to the remote configuration, and leaves
// it as it is while every event is still in its first round.
void RollTournaments(Settings& settings, std::int64_t now, Base::Json& configuration);

} // namespace Backend
