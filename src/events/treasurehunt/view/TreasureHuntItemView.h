#pragma once

#include "items/ItemState.h"
#include "ui/View.h"

namespace KGInfrastructure {
class KGRewardView;
}

namespace TreasureHunt {

// One slot of the board: a closed chest with its price and reward, or an opened one.
class TreasureHuntItemView : public Node {
public:
    explicit TreasureHuntItemView(float size) : _size(size) {}

    void Initialize(int slot, int chest, bool collected, int keysRequire, const Items::ItemState& reward);

protected:
    void Build() override;

private:
    void ShowCollected(bool collected);
    void OnCollected();

    float _size;
    Items::ItemState _reward;
    int _treasureIndex = -1;
    int _rewardIndex = -1;
    int _keysRequire = 0;

    BOUND(Image, uncollectedTreasure);
    BOUND(Image, collectedTreasure);
    BOUND(Node, glowTreasure);
    BOUND(Node, openChestParticle);
    BOUND(Button, collectButton);
    BOUND(KGRewardView, treasureReward);
    BOUND(KGRewardView, keysRequireView);
};

} // namespace TreasureHunt
