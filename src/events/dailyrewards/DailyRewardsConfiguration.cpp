/*
 * Checks the prize cycles and works out from the number of collected days which cycle and tile to
 * show. Parse insists on cycles of equal length, which lets Layout find the place by plain
 * division.
 */
#include "events/dailyrewards/DailyRewardsConfiguration.h"

#include <algorithm>
#include <stdexcept>

namespace DailyRewards {

void DailyRewardsConfiguration::Parse()
{
    if (dailyRewards.empty())
        throw std::invalid_argument("DailyRewards: there is no cycle");
    const std::size_t tiles = dailyRewards.begin()->second.size();
    for (const auto& [cycle, prizes] : dailyRewards) {
        if (prizes.empty() || prizes.size() != tiles)
            throw std::invalid_argument(fmt::format(
                "DailyRewards/{}: a cycle has {} prizes, one for each of the {} tiles", cycle, prizes.size(), tiles));
    }
}

int DailyRewardsConfiguration::TilesCount() const
{
    return dailyRewards.empty() ? 0 : int(dailyRewards.begin()->second.size());
}

const std::vector<DailyPrizeData>& DailyRewardsConfiguration::PrizesOfCycle(int cycle) const
{
    // The argument counts from 0 but the keys from 1.
    if (const auto* prizes = dailyRewards.Find(cycle + 1))
        return *prizes;
    const std::vector<DailyPrizeData>* last = nullptr;
    for (const auto& [cycleNumber, prizes] : dailyRewards)
        last = &prizes;
    if (!last)
        throw std::out_of_range("DailyRewards: there is no cycle");
    return *last;
}

DailyRewardsLayout DailyRewardsConfiguration::Layout(int collected, bool eligible) const
{
    const int tiles = TilesCount();
    if (tiles == 0)
        return {};
    int cycle = collected / tiles;
    // The cycle that was finished today stays on the screen until tomorrow.
    if (collected > 0 && collected % tiles == 0 && !eligible)
        --cycle;
    // With 7 tiles and 7 days collected, a waiting gift gives cycle 1, tile 0 and none claimed;
    // without one it is cycle 0, tile 6 and all 7 claimed. With nothing collected or waiting, -1 %
    // 7 stays -1, which means no tile.
    return {.Cycle = cycle,
        .CurrentTile = (collected + (eligible ? 1 : 0) - 1) % tiles,
        .ClaimedTiles = std::clamp(collected - tiles * cycle, 0, tiles)};
}

} // namespace DailyRewards
