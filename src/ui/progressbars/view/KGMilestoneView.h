#pragma once

#include "ui/View.h"
#include "ui/progressbars/KGProgressBarData.h"

namespace KGInfrastructure {

// A chest on a progress bar. A tap collects it once it has been reached, and otherwise shows what it holds.
class KGMilestoneView : public Node {
public:
    explicit KGMilestoneView(float chestSize) : _chestSize(chestSize) {}

    KGMilestoneView& Initialize(KGMilestoneData data, bool isCollected, bool availableToCollect);

    void EnableCollect();
    void DisableCollect();
    void MarkAsCollected();
    void Collect();

protected:
    void Build() override;

private:
    void ShowState(bool collectable);
    void ShowContents() const;

    float _chestSize;
    KGMilestoneData _data;
    BOUND(Node, glow);
    BOUND(Button, collectButton);
    BOUND(Image, rewardImage);
    BOUND(Node, collectedMark);
    BOUND(Node, redDot);
    BOUND(Text, pointsText);
};

} // namespace KGInfrastructure
