#pragma once

#include "player/record/INamespace.h"

namespace DailyRewards {

// How many daily gifts the player has collected, and whether today's is still waiting.
class DailyRewardsNamespace : public INamespace {
public:
    void DecorateData(JsonObject& props) const override;

    int TotalDailyRewardsCollectedDays = 0;
    bool IsEligibleToCollectDailyRewards = false;

    RECORD(DailyRewardsNamespace, FIELD(TotalDailyRewardsCollectedDays), FIELD(IsEligibleToCollectDailyRewards));
};

} // namespace DailyRewards
