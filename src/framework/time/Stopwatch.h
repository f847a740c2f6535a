#pragma once

#include <cstdint>
#include <optional>

namespace KGInfrastructure {

// Measures real time, also while the game is paused. A new one stands at zero.
class Stopwatch {
public:
    static Stopwatch StartNew();

    void Stop();
    std::int64_t ElapsedMilliseconds() const;

private:
    std::optional<std::int64_t> _startMicroseconds; // None while it stands.
    std::int64_t _millisecondsAtStop = 0;
};

} // namespace KGInfrastructure
