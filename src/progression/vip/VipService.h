#pragma once

#include "framework/services/KGService.h"
#include "progression/vip/VIPNamespace.h"

namespace VIP {

struct VIPConfiguration : Configuration {
    int amountOfVIPLevels = 0;
    std::vector<int> amountOfPointsToUpVIPLevel; // In all, to leave each level from 0 on.

    RECORD(VIPConfiguration, REMOTE_FIELD_AS(amountOfVIPLevels, "AmountOfVIPLevels"),
        REMOTE_FIELD_AS(amountOfPointsToUpVIPLevel, "AmountOfPointsToUpVIPLevel"));
};

// The VIP levels and the points that they take.
class VipService : public KGService<VIPConfiguration, VIPNamespace> {
public:
    // The largest integer at the top level, which is never left.
    std::int64_t GetPointsToUpVIPLevel(int vipLevel) const;
};

} // namespace VIP
