/*
 * Keeps the hunt's saved progress, announces the number of keys and adds the progress to a set of
 * properties.
 */
#include "events/treasurehunt/TreasureHuntNamespace.h"

#include "events/treasurehunt/TreasureHuntSignals.h"

namespace TreasureHunt {

void TreasureHuntNamespace::SetTreasureKeys(int value)
{
    // Keys change through here so that the new value goes along with its broadcast signal.
    Store<TreasureKeysBroadcastSignal>(_treasureKeys, value);
}

void TreasureHuntNamespace::Broadcast()
{
    Raise<TreasureKeysBroadcastSignal>(_treasureKeys);
}

void TreasureHuntNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("treasure_keys", _treasureKeys);
    props.TryAdd("treasure_hunt_current_stage", CurrentStage);
    props.TryAdd("treasure_hunt_next_stage_open_timestamp", NextStageOpenTimestamp);
    // Both lists are written as JSON, and their order keeps slot and chest paired.
    props.TryAdd("treasure_hunt_collected_treasures", WriteJson(CollectedTreasures));
    props.TryAdd("treasure_hunt_treasures_rewards_index", WriteJson(TreasuresRewardsIndex));
}

} // namespace TreasureHunt
