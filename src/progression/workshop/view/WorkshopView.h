#pragma once

#include "base/OrderedMap.h"
#include "ui/View.h"

namespace Workshop {

class WorkshopUpgradeTile;

// The workshop's tab: the smith with the player's two main stats, over a list of upgrades by category.
class WorkshopView : public Node {
public:
    // Shows the headings with nothing under them yet, scrolled to the top.
    void Open(const std::vector<std::string>& categories);
    void Close();

    // Throws for a category that has no heading.
    WorkshopUpgradeTile& AddTile(std::string_view category);

protected:
    void Build() override;
    void Update() override { ShowTotals(); }

private:
    void ShowTotals();

    OrderedMap<std::string, Ref<Node>> _containers;
    BOUND(Text, damageText);
    BOUND(Text, healthText);
    BOUND(ScrollView, workshopScrollRect);
    BOUND(Node, workshopContent);
};

} // namespace Workshop
