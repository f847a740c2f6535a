/*
 * Holds a reading of the monotonic clock while it runs and a fixed count of milliseconds once it
 * is stopped.
 */
#include "framework/time/Stopwatch.h"

#include "engine/Runtime.h"
#include "platform/Device.h"

namespace KGInfrastructure {

Stopwatch Stopwatch::StartNew()
{
    Stopwatch stopwatch;
    stopwatch._startMicroseconds = Engine::Ports().clock.MonotonicMicroseconds();
    return stopwatch;
}

void Stopwatch::Stop()
{
    // This must be read before the start is cleared. A second Stop keeps the same count.
    _millisecondsAtStop = ElapsedMilliseconds();
    _startMicroseconds.reset();
}

std::int64_t Stopwatch::ElapsedMilliseconds() const
{
    if (!_startMicroseconds)
        return _millisecondsAtStop;
    return (Engine::Ports().clock.MonotonicMicroseconds() - *_startMicroseconds) / 1000;
}

} // namespace KGInfrastructure
