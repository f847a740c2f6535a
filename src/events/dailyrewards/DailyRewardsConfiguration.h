#pragma once

#include "base/OrderedMap.h"
#include "framework/conditions/KGBadgeData.h"
#include "framework/configuration/Configuration.h"
#include "items/ItemState.h"

namespace DailyRewards {

struct DailyPrizeData {
    Items::ItemState Reward;

    RECORD(DailyPrizeData, FIELD(Reward));
};

// Where a player stands in the cycles of daily gifts, as the pop-up shows it.
struct DailyRewardsLayout {
    int Cycle = 0; // From 0.
    int CurrentTile = -1; // None while nothing has been collected and nothing is waiting.
    int ClaimedTiles = 0; // The first ones of the cycle.
};

struct DailyRewardsConfiguration : Configuration {
    // Every cycle must have one prize for each tile, and so all of them are as long.
    void Parse() override;

    int TilesCount() const;

    // The prizes of a cycle counted from 0. A cycle without its own list takes the last one.
    const std::vector<DailyPrizeData>& PrizesOfCycle(int cycle) const;

    // `collected` is the number of days ever collected.
    DailyRewardsLayout Layout(int collected, bool eligible) const;

    // Cycle numbers from 1, each with a prize for every day in tile order.
    OrderedMap<int, std::vector<DailyPrizeData>> dailyRewards;

    // The home screen's daily button.
    KGBadgeData BadgeData;

    RECORD(DailyRewardsConfiguration, REMOTE_FIELD_AS(dailyRewards, "DailyRewards"), REMOTE_FIELD(BadgeData));
};

} // namespace DailyRewards
