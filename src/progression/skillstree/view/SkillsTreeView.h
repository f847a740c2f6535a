#pragma once

#include "progression/skillstree/SkillsTreeConfiguration.h"
#include "ui/View.h"

namespace KGInfrastructure {
class KGRewardView;
}

namespace SkillsTree {

// The screen of the skills tree, which grows upwards from layer 0.
class SkillsTreeView : public Node {
public:
    void ShowPoints(int points);

    // The button works only if the price can be paid now.
    void OfferReset(const Items::ItemState& price, std::function<void()> reset);

    // In place of the nodes that are there. The view ends up at the tree's foot.
    void BuildTree(const std::vector<std::vector<SkillNodeConfigData>>& layers);

protected:
    void Build() override;

private:
    BOUND(Text, skillPointsText);
    BOUND(ScrollView, scrollView);
    BOUND(Node, nodesContainer);
    BOUND(Button, resetButton);
    BOUND(KGRewardView, resetPriceView);
};

} // namespace SkillsTree
