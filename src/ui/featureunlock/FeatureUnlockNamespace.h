#pragma once

#include "player/record/INamespace.h"

#include <vector>

namespace KGInfrastructure {

// The names of the features that have been announced to the player, in order.
class FeatureUnlockNamespace : public INamespace {
public:
    void DecorateData(JsonObject& props) const override;

    std::vector<std::string> AlreadySeenFeatures;

    RECORD(FeatureUnlockNamespace, FIELD(AlreadySeenFeatures));
};

} // namespace KGInfrastructure
