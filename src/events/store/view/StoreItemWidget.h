#pragma once

#include "events/store/StoreItem.h"
#include "ui/View.h"

namespace KGInfrastructure {
class KGRewardView;
}

namespace kit {
class FaceButton;
}

namespace Store {

// One tile of the store: the first reward in its rarity's frame, the name, and the button that buys it. A bought
// offer or deal lies under a "Bought" cover until its record runs out. Scripts find a tile by its item's id.
class StoreItemWidget : public Node {
public:
    static constexpr float Width = 328;

    // A wide tile puts the picture beside the words, for the season pass's package.
    explicit StoreItemWidget(bool wide = false) : _wide(wide) {}

    void Initialize(const StoreItem& storeItem);
    void TryPurchaseItem();
    void OnItemDateExpired();

protected:
    void Build() override;

private:
    void ShowPrice();
    void ShowBought();
    void MakeBuyable();

    bool _wide;
    StoreItem _storeItem;

    BOUND(KGRewardView, image);
    BOUND(Text, nameText);
    BOUND(kit::FaceButton, purchaseButton);
    BOUND(KGRewardView, priceText);
    BOUND(Node, bestBadge);
    BOUND(Node, blockBackground);
};

} // namespace Store
