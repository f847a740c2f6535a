#pragma once

#include "events/dailyrewards/DailyRewardsService.h"
#include "ui/popups/IPopUp.h"

namespace DailyRewards {

class DailyRewardTile;

// The days of the cycle that the player is in, from the copy of the record that it was opened with.
class DailyRewardsPopUp : public IPopUp {
public:
    void Initialize(const DailyRewardsPopUpArgs& args);

    std::vector<Ref<DailyRewardTile>> dailyGifts;

protected:
    void Build() override;

private:
    BOUND(Text, cycleText);
    BOUND(Node, tilesContainer);
};

} // namespace DailyRewards
