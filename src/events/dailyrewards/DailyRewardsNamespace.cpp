/*
 * Adds the count of collected days and the waiting flag to a set of properties under fixed keys.
 */
#include "events/dailyrewards/DailyRewardsNamespace.h"

namespace DailyRewards {

void DailyRewardsNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("total_daily_rewards_collected_days", TotalDailyRewardsCollectedDays);
    props.TryAdd("is_eligible_to_collect_daily_rewards", IsEligibleToCollectDailyRewards);
}

} // namespace DailyRewards
