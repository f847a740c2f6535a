/*
 * Turns duel seconds into real time by dividing them by the battle speed: at speed 2, 3 seconds
 * become 1500 ms.
 */
#include "duels/DuelsTimespan.h"

#include "base/Numbers.h"
#include "engine/core/Shared.h"

namespace Duels::DuelsTimespan {
namespace {

TimeSpan ToWholeMilliseconds(double seconds)
{
    return TimeSpan::FromMilliseconds(Round(seconds * 1000));
}

} // namespace

Decimal Speed()
{
    const DuelClock& clock = Shared<DuelClock>();
    // The clock can still hold the speed of a duel that has ended.
    return clock.IsRunning() ? clock.speed : Decimal(1);
}

TimeSpan FromSeconds(int seconds)
{
    // The conversion selects the Decimal overload; a plain int would call this one again without
    // end.
    return FromSeconds(Decimal(seconds));
}

TimeSpan FromSeconds(double seconds)
{
    return ToWholeMilliseconds(seconds / Speed().ToDouble());
}

TimeSpan FromSeconds(Decimal seconds)
{
    return ToWholeMilliseconds((seconds / Speed()).ToDouble());
}

} // namespace Duels::DuelsTimespan
