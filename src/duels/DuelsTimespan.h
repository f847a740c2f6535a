#pragma once

#include "base/DateTime.h"
#include "base/Decimal.h"
#include "framework/Prelude.h"

#include <optional>

namespace Duels {

// What waits need to know of the duel. Whoever runs a duel keeps Shared<DuelClock>() up to date.
struct DuelClock {
    bool IsRunning() const { return token && !token->IsCancellationRequested(); }

    Decimal speed = 1;

    // Of the latest duel, which cancels it as it ends.
    std::optional<CancellationToken> token;
};

// Turns the duel seconds of the settings into the time that they take at the present battle speed.
namespace DuelsTimespan {

// 1 outside a duel.
Decimal Speed();

// To the nearest millisecond.
TimeSpan FromSeconds(int seconds);
TimeSpan FromSeconds(double seconds);
TimeSpan FromSeconds(Decimal seconds);

} // namespace DuelsTimespan
} // namespace Duels
