#pragma once

#include "ui/View.h"
#include "ui/progressbars/KGProgressBarData.h"

namespace KGInfrastructure {

class ProgressBarNamespace;

// A bar of points with a chest at each milestone. It is as wide as there is room, and 200 high.
//
//     Add(Make<KGProgressBar>().Bind(progressBar));
//     _progressBarService->InitializeBar(*progressBar, data);
class KGProgressBar : public Node {
public:
    void Initialize(KGProgressBarData data, const ProgressBarNamespace& dataRef);

    // Draws the same bar with the current player's points.
    void Refresh();

protected:
    void Build() override;

private:
    float ShareOfBar(int points) const;

    KGProgressBarData _data;
    BOUND(Slider, slider);
    BOUND(Node, milestoneContainer);
    BOUND(Image, aiIcon);
    BOUND(Text, totalPoints);
};

} // namespace KGInfrastructure
