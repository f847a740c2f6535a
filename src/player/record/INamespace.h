#pragma once

#include "base/Json.h"
#include "framework/Prelude.h"

namespace KGInfrastructure {

// One feature's partition of the player record. Loading writes its stored members directly and raises nothing;
// its setters raise the feature's broadcast signals.
class INamespace {
public:
    virtual ~INamespace() = default;

    // Raises the broadcast signals with the present values.
    virtual void Broadcast() {}

    // Adds the partition's analytics properties under snake_case keys, leaving keys that are there already.
    virtual void DecorateData(JsonObject& /*props*/) const {}
};

} // namespace KGInfrastructure
