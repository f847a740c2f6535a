#include "progression/levels/LevelsService.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Levels {

std::int64_t LevelsService::GetExpToLevelUp(int level) const
{
    const float exponent = std::max(1.0f, Configuration.expGrowthFactor.ToFloat());
    return ToInt64(std::pow(float(level), exponent) * float(Configuration.baseExp));
}

} // namespace Levels
