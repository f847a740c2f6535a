#pragma once

#include "items/chests/ChestData.h"
#include "ui/View.h"

namespace KGInfrastructure {

class KGRewardView;

// A small panel that lists what a chest can give, with an arrow at the element that was pressed. It shows for a few
// seconds after each fill. The screens use the chest panels instead at present.
class KGDynamicTooltip : public Node {
public:
    // Odds. These throw for a level that the chest lacks, and for weights that add up to nothing.
    void Initialize(const Node& source, const Chests::LevelChestData& levelChestData, int levelIndex);
    void Initialize(const Node& source, const Chests::RandomChestData& randomChestData);

    // Fixed contents.
    void Initialize(const Node& source, const std::vector<Items::ItemState>& rewards);

    void ControlGridSize(std::size_t rewardsAmount);
    static Vec2 GetTopMiddleWorldPosition(const Node& source);
    void ClampToSafeArea();

protected:
    void Build() override;

private:
    void ShowOdds(const Node& source, const std::vector<Chests::WeightItem>& table);
    void Open(const Node& source, std::size_t rewardsAmount);
    KGRewardView& AddRow();
    Task<> HideLater(CancellationToken token);

    CancellationSource _hide;
    BOUND(Box, container);
    BOUND(Node, arrow);
};

} // namespace KGInfrastructure
