#pragma once

#include "engine/scene/Behaviour.h"
#include "ui/screens/ScreenSignals.h"

namespace KGInfrastructure {

// Marks its node as the root of a full screen.
class ScreenWrapper : public Component {
public:
    explicit ScreenWrapper(ScreenID id) : id(id) {}

    const ScreenID id;
};

} // namespace KGInfrastructure
