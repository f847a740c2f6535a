#pragma once

#include "base/Random.h"
#include "ui/View.h"

namespace Items {

// A burst of confetti from the node's middle, which then keeps drifting down over its rectangle.
class Confetti : public Node {
protected:
    void Build() override;
    void Update() override;

private:
    struct Piece {
        Ref<Node> node;
        Vec2 velocity;
        float spin;
    };

    std::vector<Piece> _pieces;

    // Its own, so that decoration never changes what a seed draws for the game.
    Random _random;
};

} // namespace Items
