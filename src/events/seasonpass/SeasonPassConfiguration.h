#pragma once

#include "framework/conditions/KGBadgeData.h"
#include "framework/configuration/Configuration.h"
#include "items/ItemState.h"

#include <vector>

namespace SeasonPass {

// One tier of the pass. They are numbered from 1 in the order in which they are listed.
struct SeasonPassTileInfo {
    int level = 0;
    int ticketsRequired = 0;
    Items::ItemState freePassReward;
    Items::ItemState goldPassReward;

    RECORD(SeasonPassTileInfo, FIELD(level), FIELD(ticketsRequired), FIELD(freePassReward), FIELD(goldPassReward));
};

struct SeasonPassConfiguration : Configuration {
    // Its condition also unlocks the feature.
    KGBadgeData badgeData;

    // In days: season n lasts entry n - 1, and a season beyond the list the fallback.
    std::vector<int> seasonsDuration;
    int fallbackSeasonDuration = 0;

    std::vector<SeasonPassTileInfo> seasonPassProgressInfo;

    RECORD(SeasonPassConfiguration, REMOTE_FIELD_AS(badgeData, "BadgeData"),
        REMOTE_FIELD_AS(seasonsDuration, "SeasonsDuration"),
        REMOTE_FIELD_AS(fallbackSeasonDuration, "FallbackSeasonDuration"),
        REMOTE_FIELD_AS(seasonPassProgressInfo, "SeasonPassProgressInfo"));
};

} // namespace SeasonPass
