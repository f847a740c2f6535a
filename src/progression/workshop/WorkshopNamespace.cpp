/*
 * Keeps the upgrade levels and announces them, one type after a raise or every type on Broadcast.
 */
#include "progression/workshop/WorkshopNamespace.h"

#include "base/Numbers.h"
#include "progression/workshop/WorkshopSignals.h"

namespace Workshop {

// A type with no entry counts from 1, so a first raise by 3 stores 4. Zero still stores and
// signals.
void WorkshopNamespace::IncreaseStateLevel(WorkshopUpgradeType type, int amount)
{
    const int level = SaturatingAdd(GetStateLevel(type), amount);
    _state.Set(type, level);
    Raise<WorkshopUpgradeBroadcastSignal>({type, level});
}

void WorkshopNamespace::Broadcast()
{
    for (const WorkshopUpgradeType type : ValuesOf<WorkshopUpgradeType>())
        Raise<WorkshopUpgradeBroadcastSignal>({type, GetStateLevel(type)});
}

void WorkshopNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("workshop_state", WriteJson(_state));
}

} // namespace Workshop
