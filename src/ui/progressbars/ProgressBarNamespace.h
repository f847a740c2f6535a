#pragma once

#include "base/OrderedMap.h"
#include "player/record/INamespace.h"

#include <vector>

namespace KGInfrastructure {

// The points on each progress bar and the indexes of its collected milestones, by event id.
class ProgressBarNamespace : public INamespace {
public:
    void DecorateData(JsonObject& props) const override;

    OrderedMap<std::string, int> ProgressionMap;
    OrderedMap<std::string, std::vector<int>> CollectedMilestones;

    RECORD(ProgressBarNamespace, FIELD(ProgressionMap), FIELD(CollectedMilestones));
};

} // namespace KGInfrastructure
