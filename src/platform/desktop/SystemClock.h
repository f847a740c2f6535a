#pragma once

#include "platform/Device.h"

namespace Platform {

// Real time. The monotonic clock also counts the time for which the machine was asleep.
class SystemClock final : public Clock {
public:
    std::int64_t MonotonicMicroseconds() const override;
    std::int64_t UnixMilliseconds() const override;
    int UtcOffsetSeconds() const override;
    void SleepUntil(std::int64_t monotonicMicroseconds) override;
};

} // namespace Platform
