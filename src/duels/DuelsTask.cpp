#include "duels/DuelsTask.h"

#include "engine/core/Shared.h"

#include <stdexcept>

namespace Duels::DuelsTask {
namespace {

CancellationToken WithDuel(const CancellationToken& token)
{
    const auto& duel = Shared<DuelClock>().token;
    if (!duel)
        throw std::logic_error("There is no duel to wait in");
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
