#pragma once

#include "base/OrderedMap.h"
#include "items/Rarity.h"
#include "ui/View.h"

namespace Eggs {

class InventoryCharacterStageWidget;
class InventoryEggHolderWidget;

// The egg tab: the team on its pedestals, and below it the cards of all eggs, by rarity.
class InventoryView : public Node {
public:
    // Just so many widgets, for the caller to fill. They are kept from one opening to the next.
    std::vector<InventoryCharacterStageWidget*> PrepareStages(std::size_t count);
    std::vector<InventoryEggHolderWidget*> PrepareHolders(Items::Rarity rarity, std::size_t count);

protected:
    void Build() override;

private:
    struct Shelf {
        Ref<Node> section;
        Ref<Text> heading;
        Ref<Node> holders;
    };

    OrderedMap<Items::Rarity, Shelf> _shelves;
    BOUND(Node, characterStages);
    BOUND(ScrollView, eggList);
};

} // namespace Eggs
