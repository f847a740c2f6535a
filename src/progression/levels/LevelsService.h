#pragma once

#include "base/Decimal.h"
#include "framework/services/KGService.h"
#include "progression/levels/LevelNamespace.h"

namespace Levels {

struct LevelsConfiguration : Configuration {
    int baseExp = 0;
    Decimal expGrowthFactor;

    RECORD(LevelsConfiguration, REMOTE_FIELD_AS(baseExp, "BaseExp"),
        REMOTE_FIELD_AS(expGrowthFactor, "ExpGrowthFactor"));
};

// The player's level, and the one experience curve that eggs and equipment climb too.
class LevelsService : public KGService<LevelsConfiguration, LevelNamespace> {
public:
    // What it takes to pass from this level to the next.
    std::int64_t GetExpToLevelUp(int level) const;
};

} // namespace Levels
