/*
 * Every draw goes through NextBits, which steps the state and mixes a copy of it, so the number
 * and order of calls decide all later draws.
 */
#include "base/Random.h"

namespace Base {

std::uint64_t Random::NextBits()
{
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

std::size_t Random::Index(std::size_t count)
{
    if (count == 0)
        return 0;
    // The few lowest draws would favour the low indexes, and are drawn again.
    const std::uint64_t unfair = (0 - std::uint64_t(count)) % count;
    // For a count of 10, 2^64 leaves 6 over, so draws 0 to 5 are rejected.
    std::uint64_t bits = NextBits();
    while (bits < unfair)
        bits = NextBits();
    return bits % count;
}

int Random::Range(int min, int max)
{
    return max <= min ? min : RangeInclusive(min, max - 1);
}

int Random::RangeInclusive(int min, int max)
{
    // The span can reach 2^32, too many for int.
    return max < min ? min : int(min + std::int64_t(Index(std::int64_t(max) - min + 1)));
}

float Random::Range(float min, float max)
{
    // Drawing from Steps + 1 values lets `max` itself come up.
    constexpr std::size_t Steps = 1 << 24;
    return float(min + (double(max) - min) * double(Index(Steps + 1)) / Steps);
}

double Random::NextDouble()
{
    return double(NextBits() >> 11) * 0x1p-53;
}

} // namespace Base
