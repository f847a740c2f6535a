#pragma once

#include "ui/View.h"

namespace KGInfrastructure {
class KGRewardView;
}

namespace TreasureHunt {

class TreasureHuntItemView;

// A square board of slots with the key count above it, and the panel that tells a stage is done.
class TreasureHuntBoardView : public Node {
public:
    static constexpr float BoardWidth = 860;

    explicit TreasureHuntBoardView(int dim) : Dim(dim) {}

    // Shows the board and asks the service to deal it.
    void Show();

    int SlotsCount() const { return Dim * Dim; }
    TreasureHuntItemView& Slot(int index) const;

    void Initialize(int stageNumber, int keys);
    void ShowKeys(int keys);
    void ShowStageCompleted();

    const int Dim;

protected:
    void Build() override;

private:
    std::vector<Ref<TreasureHuntItemView>> treasureHuntItems;

    BOUND(Text, stageText);
    BOUND(KGRewardView, keys);
    BOUND(Node, slotsGrid);
    BOUND(Node, stageCompletedContainer);
};

} // namespace TreasureHunt
