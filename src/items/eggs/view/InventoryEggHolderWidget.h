#pragma once

#include "items/eggs/EggInfo.h"
#include "ui/View.h"
#include "ui/widgets/KGButton.h"

#include <optional>

namespace Eggs {

// One egg's card in the collection. A locked egg that has its shards offers the unlock button.
class InventoryEggHolderWidget : public KGButton {
public:
    // Without an egg the card is blank.
    void Initialize(const std::optional<EggInfo>& eggInfo, bool isLock, bool isTopHolder, int viewIndex);

protected:
    void Build() override;

private:
    Element<Node> BuildEgg();
    void ShowEgg(const EggInfo& egg, bool isLock);

    BOUND(Node, existEggContainer);
    BOUND(Node, nonExistEggContainer);
    BOUND(Node, lockEggContainer);
    BOUND(Button, summonButton);
    BOUND(Image, eggBackgroundImage);
    BOUND(Image, eggImage);
    BOUND(Image, rarityFrame);
    BOUND(Image, typeIcon);
    BOUND(Box, levelFrameImage);
    BOUND(Text, eggLevelText);
    BOUND(Image, starIcon);
    BOUND(Text, starsText);
    BOUND(kit::Bar, eggShardStatusSlider);
    BOUND(Text, eggShards);
};

} // namespace Eggs
