#pragma once

#include "items/ItemState.h"
#include "ui/View.h"

namespace Items {

// One reward in the frame of its rarity. The amount hangs 16 below the square.
//
//     grid->Add(Make<SquareItemRewardWidget>()).Initialize(reward, false);
class SquareItemRewardWidget : public Node {
public:
    static constexpr float UsualSize = 176;

    explicit SquareItemRewardWidget(float size = UsualSize) : _size(size) {}

    SquareItemRewardWidget& Initialize(const ItemState& reward, bool isBonus);

    // Floats the reward up from the square. It grants nothing.
    void PlayClaimAnimation(bool doubleReward);

protected:
    void Build() override;

private:
    float _size;
    ItemState _reward;
    BOUND(Image, rarityImage);
    BOUND(kit::Tile, tile);
    BOUND(Node, shardMark);
    BOUND(Node, bonusLabel);
};

} // namespace Items
