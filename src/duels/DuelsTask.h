#pragma once

#include "duels/DuelsTimespan.h"

// Waits that end with the duel: they throw OperationCanceled when its token, or the caller's, is cancelled, and at once
// when there is no duel, as after it has ended.
namespace Duels::DuelsTask {

// The span as it stands.
Wait Delay(TimeSpan timeSpan, const CancellationToken& token = {});

// Duel seconds, at the battle speed of this moment.
Wait Delay(double seconds, const CancellationToken& token = {});

Wait WaitUntil(std::function<bool()> predicate, const CancellationToken& token = {});

} // namespace Duels::DuelsTask
