#pragma once

#include "ui/View.h"

namespace kit {
class FaceButton;
class ReelScrollView;
class TabButton;
} // namespace kit

namespace Pirate {

namespace Widgets {
class PirateAdventureTile;
class PirateStoreTile;
} // namespace Widgets

class RaidPlayerTile;

#define PIRATE_TAB_VALUES(X) X(Adventures) X(Raid) X(Store) X(Upgrade)
NAMED_ENUM(PirateTab, PIRATE_TAB_VALUES);

// One boost's row on the upgrade tab.
struct BoostRow {
    Ref<kit::FaceButton> button;
    Ref<Text> activeText;
    Ref<Node> inactiveObject;
    Ref<Text> priceText;
};

// The pirate screen: a header with the flags and the free pirates, four tabs, and the back button.
class PirateView : public Node {
public:
    // A tap on a tab runs its action unless the tab is open already.
    void SetTabAction(PirateTab tab, std::function<void()> action);

    // Every tab can be chosen, and none is shown.
    void CloseAllContainers();
    void OpenTab(PirateTab tab);

    void ShowFlags(std::int64_t flags);
    void ShowWorkers(int available, int total);

    void ClearAdventures();
    Widgets::PirateAdventureTile& AddAdventureTile();
    void ClearStore();
    Widgets::PirateStoreTile& AddStoreTile();
    void ScrollToTop(PirateTab tab);

    // The counts typed in go to `upgrade` as they stand.
    void ShowUpgrade(std::int64_t attack, std::int64_t defense,
        std::function<void(bool damage, const std::string& count)> upgrade);
    BoostRow& Boost(std::size_t row) { return _boosts.at(row); }

    // Empties the raid list, then sizes it for `count` rows that fill themselves from the ranking.
    void ResetRaid();
    void SetRaidSize(int count, float rowHeight);
    // Builds the rows, from the first: the raid has no scores, ranks or rewards of its own to look up.
    void SetupRaid();

protected:
    void Build() override;

private:
    Element<Node> UpgradeTab();
    Element<Node> BoostsPanel();
    Element<Node> UpgradeCard(std::string title, std::string_view icon, Bound<Text>& current, Bound<InputField>& input,
        Bound<kit::FaceButton>& button);

    struct Tab {
        Ref<kit::TabButton> button;
        Ref<Node> container;
        bool chosen = false;
    };

    std::array<BoostRow, 4> _boosts;
    std::array<Tab, 4> _tabs;

    BOUND(kit::TabButton, adventuresButton);
    BOUND(kit::TabButton, raidButton);
    BOUND(kit::TabButton, storeButton);
    BOUND(kit::TabButton, upgradeButton);
    BOUND(Node, adventuresContainer);
    BOUND(Node, raidContainer);
    BOUND(Node, storeContainer);
    BOUND(Node, upgradeContainer);
    BOUND(ScrollView, adventuresScrollView);
    BOUND(Node, adventuresContent);
    BOUND(ScrollView, storeScrollView);
    BOUND(Node, storeContent);
    BOUND(kit::ReelScrollView, raidReelScrollView);
    BOUND(Node, raidEmpty);
    BOUND(Text, pirateWorkersText);
    BOUND(Text, flagsAmount);
    BOUND(InputField, damageInput);
    BOUND(InputField, defenseInput);
    BOUND(kit::FaceButton, upgradeDamageButton);
    BOUND(kit::FaceButton, upgradeDefenseButton);
    BOUND(Text, currentDamageText);
    BOUND(Text, currentDefenseText);
};

} // namespace Pirate
