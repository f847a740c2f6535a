#include "base/Numbers.h"

#include <cmath>

namespace Base {
namespace {

double RoundWith(double (*round)(double), double value, int decimals)
{
    // From here on a double has no fraction left, and scaling it could overflow.
    if (!(std::abs(value) < 0x1p52))
        return value;
    const double scale = std::pow(10.0, decimals);
    return round(value * scale) / scale;
}

} // namespace

double Round(double value, int decimals)
{
    return RoundWith(std::round, value, decimals);
}

double RoundHalfEven(double value, int decimals)
{
    return RoundWith(std::nearbyint, value, decimals);
}

} // namespace Base
