#pragma once

#include "duels/DuelMode.h"
#include "duels/DuelOwnerData.h"
#include "framework/signals/Signal.h"
#include "items/eggs/EggInfo.h"

#include <optional>

namespace Duels {

// Asks the duel service for a duel: the one way into every mode. The service checks and charges the entry itself.
struct EnterDuelsPayload {
    DuelMode Mode{};
    std::optional<DuelOwnerData> EnemyOwnerData; // None takes the mode's own enemy stats.
    std::vector<Eggs::EggInfo> EnemyEggs;
    double BossDamageDecrease = 0; // Lowers a boss's starting health.

    RECORD(EnterDuelsPayload, FIELD(Mode), FIELD(EnemyOwnerData), FIELD(EnemyEggs), FIELD(BossDamageDecrease));
};
struct EnterDuelsSignal : Signal<EnterDuelsPayload> {};

} // namespace Duels
