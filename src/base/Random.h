#pragma once

#include <cstddef>
#include <cstdint>

namespace Base {

// A uniform generator (SplitMix64) that gives the same draws for the same seed on every machine, which the standard
// library's distributions do not promise. It is for play, not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t NextBits();

    // From 0 up to but not including `count`; 0 when there is nothing to choose from.
    std::size_t Index(std::size_t count);

    // From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);

    // Both ends are included.
    int RangeInclusive(int min, int max);
    float Range(float min, float max);

    // From 0 up to but not including 1.
    double NextDouble();

private:
    std::uint64_t _state;
};

} // namespace Base
