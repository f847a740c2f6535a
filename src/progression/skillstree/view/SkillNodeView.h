#pragma once

#include "progression/skillstree/SkillsTreeConfiguration.h"
#include "ui/View.h"

#include <array>

namespace SkillsTree {

// One node of the tree with the arrows that lead up from it. It draws itself again whenever any node is upgraded.
class SkillNodeView : public Node {
public:
    static constexpr float NodeSize = 184;

    // From the middle of layer 0.
    static Vec2 PlaceOf(SkillNodePositionType position, int layer);

    void Initialize(const SkillNodeConfigData& node);
    void UpgradeSkill();

    // Shows the bonus for a few seconds, or hides it if it is showing.
    Task<> OpenTooltip();

protected:
    void Build() override;

private:
    void OnUpgradedSkill(int id);
    void Refresh();
    void HideTooltip();

    SkillNodeConfigData _node;
    CancellationSource _tooltipShown;
    std::array<Ref<Box>, 3> _arrows;

    BOUND(Button, tooltipButton);
    BOUND(Node, glow);
    BOUND(Box, frame);
    BOUND(Image, image);
    BOUND(Node, locker);
    BOUND(Text, levelText);
    BOUND(Button, upgradeButton);
    BOUND(Text, tooltip);
};

} // namespace SkillsTree
