/*
 * Ties the current event's id to its broadcast signal and adds the missions' state to outgoing
 * properties.
 */
#include "progression/missions/AchievementNamespace.h"

#include "progression/missions/AchievementSignals.h"

namespace Achievements {

void AchievementNamespace::SetCurrentEventId(int value)
{
    Store<AchievementCurrentEventIdBroadcastSignal>(_currentEventId, value);
}

void AchievementNamespace::Broadcast()
{
    // Only the id is announced; AchievementStatus is a public map, changed without a signal from
    // here.
    Raise<AchievementCurrentEventIdBroadcastSignal>(_currentEventId);
}

void AchievementNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("achievement_event_id", _currentEventId);
    props.TryAdd("achievement_status", WriteJson(AchievementStatus));
}

} // namespace Achievements
