#pragma once

#include "base/OrderedMap.h"
#include "player/record/INamespace.h"
#include "progression/workshop/WorkshopUpgradeType.h"

namespace Workshop {

// The level of each workshop upgrade. Levels start at 1 and only grow.
class WorkshopNamespace : public INamespace {
public:
    int GetStateLevel(WorkshopUpgradeType type) const { return _state.GetOr(type, 1); }
    void IncreaseStateLevel(WorkshopUpgradeType type, int amount);

    void Broadcast() override;
    void DecorateData(JsonObject& props) const override;

private:
    OrderedMap<WorkshopUpgradeType, int> _state;

    RECORD(WorkshopNamespace, FIELD_AS(_state, "State"));
};

} // namespace Workshop
