#include "events/idlerewards/IdleRewardsNamespace.h"

namespace IdleRewards {

// Adds the idle-rewards record to a set of properties, with the list of ids written as one JSON
// text.
void IdleRewardsNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("extra_max_seconds_for_idle_rewards", ExtraMaxSecondsForIdleRewards);
    props.TryAdd("last_idle_rewards_claimed_timestamp", LastIdleRewardsClaimedTimestamp);
    props.TryAdd("extra_rewards_ids", WriteJson(ExtraRewardsIds));
}

} // namespace IdleRewards
