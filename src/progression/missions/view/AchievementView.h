#pragma once

#include "ui/View.h"

namespace KGInfrastructure {
class KGProgressBar;
}

namespace Achievements {

class AchievementMissionWidget;

// The missions screen: the event's progress bar and time left over a list of its missions, with a button that claims
// every reached target at once.
class AchievementView : public Node {
public:
    void ClearRows();
    AchievementMissionWidget& AddRow();
    std::vector<AchievementMissionWidget*> Rows() const;
    std::vector<std::string> ShownMissionIds() const;
    void ScrollToTop();

    BOUND(KGProgressBar, progressBar);
    BOUND(Text, timerText);
    BOUND(Button, claimAllButton);

protected:
    void Build() override;

private:
    BOUND(ScrollView, scrollView);
    BOUND(Node, missionsContainer);
};

} // namespace Achievements
