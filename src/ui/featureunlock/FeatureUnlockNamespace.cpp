/*
 * Writes the list of announced features into the JSON under its own key.
 */
#include "ui/featureunlock/FeatureUnlockNamespace.h"

namespace KGInfrastructure {

void FeatureUnlockNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("already_seen_features", WriteJson(AlreadySeenFeatures));
}

} // namespace KGInfrastructure
