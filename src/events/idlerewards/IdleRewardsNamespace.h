#pragma once

#include "player/record/INamespace.h"

#include <vector>

namespace IdleRewards {

// Since when idle rewards have been piling up.
class IdleRewardsNamespace : public INamespace {
public:
    void DecorateData(JsonObject& props) const override;

    // What the VIP level adds to the longest time that counts.
    int ExtraMaxSecondsForIdleRewards = 0;

    // Unix milliseconds of server time.
    std::int64_t LastIdleRewardsClaimedTimestamp = 0;

    std::vector<int> ExtraRewardsIds;

    RECORD(IdleRewardsNamespace, FIELD(ExtraMaxSecondsForIdleRewards), FIELD(LastIdleRewardsClaimedTimestamp),
        FIELD_AS(ExtraRewardsIds, "ExtraRewardsIdsCache"));
};

} // namespace IdleRewards
