/*
 * Adds the points and the collected milestones to a JSON object as two properties.
 */
#include "ui/progressbars/ProgressBarNamespace.h"

namespace KGInfrastructure {

void ProgressBarNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("progression_map", WriteJson(ProgressionMap));
    props.TryAdd("collected_milestones", WriteJson(CollectedMilestones));
}

} // namespace KGInfrastructure
