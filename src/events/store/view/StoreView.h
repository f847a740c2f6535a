#pragma once

#include "events/store/StoreItem.h"
#include "ui/View.h"

namespace KGInfrastructure {
class KGRewardView;
}

namespace kit {
class Bar;
}

namespace Store {

class StoreItemWidget;

// What a level chest's panel shows.
struct ChestLevelState {
    std::string chestId;
    int level = 1; // From 1.
    std::string xpText;
    float fill = 0;
};

// The store's screen: the season pass's package, today's deals, the two level chests, and the gem, gold and fragment
// packs. The service fills it each time it opens.
class StoreView : public Node {
public:
    enum class ChestButton { X1Eggs, X10Eggs, X1Equipment, X10Equipment };
    static constexpr std::string_view EggChestName = "Egg Chest";
    static constexpr std::string_view GearChestName = "Gear Chest";

    // Empties the sections of tiles and scrolls to the top.
    void Clear();

    void ShowSeason(int season);
    StoreItemWidget& SeasonPassPackage() const { return *_seasonPassPackage; }

    // Throws for a category that has no section.
    StoreItemWidget& AddTile(StoreItemCategory category);

    void ShowChestLevel(bool isEggChest, const ChestLevelState& state);
    void OfferChests(ChestButton button, const Items::ItemState& cost, std::function<void()> purchase);

protected:
    void Build() override;

private:
    struct ChestPanel {
        Bound<KGRewardView>& picture;
        Bound<Text>& level;
        Bound<Text>& xp;
        Bound<kit::Bar>& bar;
    };
    struct ChestOffer {
        Bound<Button>& button;
        Bound<KGRewardView>& cost;
    };

    Element<Node> Section(std::string title, Bound<Node>& content);
    Element<Node> ChestPanelView(std::string title, const ChestPanel& panel, const ChestOffer& x1,
        const ChestOffer& x10);
    ChestOffer OfferOf(ChestButton button);
    Node& SectionOf(StoreItemCategory category) const;

    BOUND(KGRewardView, eggChest);
    BOUND(Text, eggChestLevelText);
    BOUND(Text, eggChestXp);
    BOUND(kit::Bar, eggChestXpSlider);
    BOUND(KGRewardView, equipmentChest);
    BOUND(Text, equipmentChestLevelText);
    BOUND(Text, equipmentChestXp);
    BOUND(kit::Bar, equipmentChestXpSlider);
    BOUND(Button, x1EggsChestButton);
    BOUND(KGRewardView, x1EggsChestCost);
    BOUND(Button, x10EggsChestButton);
    BOUND(KGRewardView, x10EggsChestCost);
    BOUND(Button, x1EquipmentChestButton);
    BOUND(KGRewardView, x1EquipmentChestCost);
    BOUND(Button, x10EquipmentChestButton);
    BOUND(KGRewardView, x10EquipmentChestCost);

    BOUND(ScrollView, storeScroll);
    BOUND(StoreItemWidget, _seasonPassPackage);
    BOUND(Text, _passSeasonNumber);
    BOUND(Node, _dailyPacksContent);
    BOUND(Node, _gemsPacksContent);
    BOUND(Node, _coinsPacksContent);
    BOUND(Node, _fragmentsPacksContent);
};

} // namespace Store
