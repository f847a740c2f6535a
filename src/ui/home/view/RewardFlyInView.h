#pragma once

#include "engine/tweens/Tween.h"
#include "ui/View.h"

namespace KGInfrastructure {

class KGFlyingCoinsContainer;

// Where rewards set off from: the middle of whichever screen is open, in front of it.
class RewardFlyInView : public Node {
public:
    // Floats the amount up for a moment.
    void ShowRewardsText(double amount, Color color);

    KGFlyingCoinsContainer& Coins() const;

protected:
    void Build() override;

private:
    BOUND(KGFlyingCoinsContainer, flyingCoins);
    BOUND(Text, flyingAmountText);
    Tween _floating;
};

} // namespace KGInfrastructure
