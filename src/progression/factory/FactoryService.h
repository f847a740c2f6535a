#pragma once

#include "framework/services/KGService.h"
#include "progression/factory/FactoryConfiguration.h"
#include "progression/factory/FactoryNamespace.h"

namespace Factory {

// The factory is closed: its button leads nowhere and no tile produces anything. Only the player's factory data
// lives on, loaded and saved with the rest of the record, for the day it opens.
class FactoryService : public KGService<FactoryConfiguration, FactoryNamespace> {
public:
    void Initialize() override {}
    void Deinitialize() override {}

    // The action of the factory's button, which does nothing while the factory is closed.
    void OpenFactory() {}
};

} // namespace Factory
