#pragma once

#include "items/ItemState.h"
#include "ui/View.h"

namespace IdleRewards {

// One hourly rate: an icon and "1.2A/h".
class IdleRewardContainer : public Node {
public:
    void Initialize(const Items::ItemState& reward);

protected:
    void Build() override;

private:
    BOUND(Image, rewardImage);
    BOUND(Text, rewardText);
};

} // namespace IdleRewards
