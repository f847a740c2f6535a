#pragma once

#include "events/dailyrewards/DailyRewardsConfiguration.h"
#include "ui/View.h"
#include "ui/helpers/KGScenario.h"

namespace KGInfrastructure {
class KGRewardView;
}

namespace DailyRewards {

// One day of the cycle: collected, waiting to be collected today, or still to come. Only the waiting one answers taps.
class DailyRewardTile : public Node {
public:
    static constexpr float Width = 200;
    static constexpr float Height = 290;

    void Initialize(const DailyPrizeData& data, int day, bool isCurrentData, bool isClaimed);

protected:
    void Build() override;

private:
    void Claim();

    // Exactly one of the three shows.
    void ShowCollected();
    void ShowAvailable();
    void ShowLocked();

    DailyPrizeData _data;
    KGScenario collectedScenario;
    KGScenario availableScenario;
    KGScenario lockScenario;

    BOUND(Button, button);
    BOUND(Box, card);
    BOUND(KGRewardView, rewardView);
    BOUND(Text, dayIndex);
    BOUND(Node, claimChip);
    BOUND(Node, checkMark);
    BOUND(Node, lockMark);
};

} // namespace DailyRewards
