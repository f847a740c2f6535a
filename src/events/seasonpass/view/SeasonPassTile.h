#pragma once

#include "events/seasonpass/SeasonPassConfiguration.h"
#include "ui/View.h"

namespace KGInfrastructure {
class KGRewardView;
}

namespace kit {
class Bar;
}

namespace SeasonPass {

// One tier: the free reward at the left, the tier's number and progress in the middle, and the gold reward at the
// right. A tap on a reward that is ready claims it.
class SeasonPassTile : public Node {
public:
    static constexpr float Height = 236;

    void Initialize(const SeasonPassTileInfo& info);

    void ClaimFreeRewards() { Claim(false); }
    void ClaimGoldRewards() { Claim(true); }
    void ClaimTile();

protected:
    void Build() override;

private:
    struct Side {
        Bound<Button>& button;
        Bound<KGRewardView>& view;
        Bound<Node>& claimedIcon;
        Bound<Node>& isCollectable;
        Bound<Node>& ready;
    };

    Element<Node> SideView(const Side& side, bool gold);
    Side SideOf(bool gold);
    void Claim(bool gold);
    void ShowSide(bool gold);

    SeasonPassTileInfo _info;

    BOUND(Button, _freeRewardButton);
    BOUND(KGRewardView, freeRewardView);
    BOUND(Node, _freeRewardClaimedIcon);
    BOUND(Node, _freeRewardIsCollectable);
    BOUND(Node, _freeRewardReady);
    BOUND(Button, _goldRewardButton);
    BOUND(KGRewardView, goldRewardView);
    BOUND(Node, _goldRewardClaimedIcon);
    BOUND(Node, _goldRewardIsCollectable);
    BOUND(Node, _goldRewardReady);
    BOUND(Node, _goldRewardLock);
    BOUND(kit::Bar, _tileProgressSlider);
    BOUND(Text, _tileProgressLevel);
};

} // namespace SeasonPass
