#include "progression/vip/VipService.h"

#include <limits>

namespace VIP {

std::int64_t VipService::GetPointsToUpVIPLevel(int vipLevel) const
{
    if (vipLevel >= Configuration.amountOfVIPLevels)
        return std::numeric_limits<std::int64_t>::max();
    return Configuration.amountOfPointsToUpVIPLevel.at(std::size_t(vipLevel));
}

} // namespace VIP
