#pragma once

#include "framework/services/KGService.h"

namespace Cheats {

struct CheatsConfiguration : Configuration {
    RECORD(CheatsConfiguration);
};

// A hook for testers' tools that listens to every successful save and does nothing with it yet.
class CheatsService : public KGService<CheatsConfiguration> {
public:
    void Initialize() override;

private:
    void OnDataSaved() {}
};

} // namespace Cheats
