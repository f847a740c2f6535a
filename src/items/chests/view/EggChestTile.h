#pragma once

#include "ui/View.h"

namespace Eggs {
struct EggInfo;
}

namespace Chests {

// One egg on a small tile, marked when it is new to the player. No screen shows one yet.
class EggChestTile : public Node {
public:
    void Initialize(const Eggs::EggInfo& eggInfo, bool isNew);

protected:
    void Build() override;

private:
    BOUND(Image, backgroundImage);
    BOUND(Image, eggImage);
    BOUND(Node, newTitle);
};

} // namespace Chests
