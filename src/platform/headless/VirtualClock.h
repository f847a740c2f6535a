#pragma once

#include "platform/Device.h"

#include <algorithm>

namespace Platform {

// Time that passes only when it is told to. Sleeping takes no real time.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::int64_t unixMilliseconds) : _unixAtStart(unixMilliseconds) {}

    std::int64_t MonotonicMicroseconds() const override { return _elapsed; }
    std::int64_t UnixMilliseconds() const override { return _unixAtStart + _elapsed / 1000; }
    int UtcOffsetSeconds() const override { return utcOffsetSeconds; }
    void SleepUntil(std::int64_t monotonicMicroseconds) override
    {
        _elapsed = std::max(_elapsed, monotonicMicroseconds);
    }

    void Advance(std::int64_t microseconds) { SleepUntil(_elapsed + microseconds); }

    // Moves the date, forwards or back, and leaves monotonic time alone.
    void JumpWallClock(std::int64_t milliseconds) { _unixAtStart += milliseconds; }

    int utcOffsetSeconds = 0;

private:
    std::int64_t _unixAtStart;
    std::int64_t _elapsed = 0;
};

} // namespace Platform
