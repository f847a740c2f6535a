#pragma once

#include "engine/tweens/Tween.h"
#include "items/ItemState.h"
#include "ui/View.h"

namespace Chests {

// One item out of a chest: a card that arrives face down and turns over.
class ChestItemRevealView : public Node {
public:
    static constexpr float Width = 216;
    static constexpr float Height = 270;

    void Initialize(const Items::ItemState& reward);

    float rotationDuration = 0.5f;

protected:
    void Build() override;

private:
    Task<> Flip(bool isSpecial);
    Tween Turn(float fromDegrees, float toDegrees);

    BOUND(Node, effectsContainer);
    BOUND(Node, revealContainer);
    BOUND(kit::Tile, itemFrame);
    BOUND(Node, cardBack);
    BOUND(Node, cardFace);
    BOUND(Image, itemImage);
    BOUND(Text, amountText);
    BOUND(Node, shardMark);
    BOUND(Text, itemText);
};

} // namespace Chests
