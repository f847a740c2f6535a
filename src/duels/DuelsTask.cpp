#include "duels/DuelsTask.h"

#include "engine/core/Shared.h"

namespace Duels::DuelsTask {
namespace {

// A routine that outlived its duel, say one that was animating when the player quit, finds no duel here: it ends as
// though the duel had ended while it waited.
CancellationToken WithDuel(const CancellationToken& token)
{
    const auto& duel = Shared<DuelClock>().token;
    if (!duel)
        throw OperationCanceled();
    return CancellationToken::Either(*duel, token);
}

} // namespace

Wait Delay(TimeSpan timeSpan, const CancellationToken& token)
{
    return Engine::Delay(timeSpan.TotalSeconds(), WithDuel(token));
}

Wait Delay(double seconds, const CancellationToken& token)
{
    return Delay(DuelsTimespan::FromSeconds(seconds), token);
}

Wait WaitUntil(std::function<bool()> predicate, const CancellationToken& token)
{
    return Engine::WaitUntil(std::move(predicate), WithDuel(token));
}

} // namespace Duels::DuelsTask
