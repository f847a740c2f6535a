#pragma once

#include "framework/configuration/Configuration.h"

#include <vector>

namespace SeasonPass {

// One tier of the pass. They are numbered from 1 in the order in which they are listed.
struct SeasonPassTileInfo {
    int level = 0;
    int ticketsRequired = 0;

    RECORD(SeasonPassTileInfo, FIELD(level), FIELD(ticketsRequired));
};

struct SeasonPassConfiguration : Configuration {
    std::vector<SeasonPassTileInfo> seasonPassProgressInfo;

    RECORD(SeasonPassConfiguration, REMOTE_FIELD_AS(seasonPassProgressInfo, "SeasonPassProgressInfo"));
};

} // namespace SeasonPass
