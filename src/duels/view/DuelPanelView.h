#pragma once

#include "engine/widgets/Sprite.h"
#include "ui/View.h"

namespace KGInfrastructure {
class KGProgressBar;
class KGRewardView;
} // namespace KGInfrastructure

namespace kit {
class BoxedText;
class FaceButton;
} // namespace kit

namespace Duels {

// The stage tab of the home screen: where the player stands on the ladder, the island of the stage, its milestone bar
// and the button into the next duel. It only shows; DuelsService fills it.
class DuelPanelView : public Node {
public:
    static const std::vector<std::string_view>& StageIslands();

    void ShowStage(int stage, std::string_view stageName, std::string_view difficulty, int difficultyIndex, int wave);

    // The team stands on the island.
    void ShowTeam(const std::vector<Sprite>& eggs);

    BOUND(Image, stagesBackground);
    BOUND(Node, teamContainer);
    BOUND(Text, stageNameText);
    BOUND(Text, currentWaveText);
    BOUND(kit::BoxedText, difficultyText);
    BOUND(KGProgressBar, progressBar);
    BOUND(kit::FaceButton, enterButton);
    BOUND(KGRewardView, enterCost);
    BOUND(kit::FaceButton, nextStageButton);

protected:
    void Build() override;
};

} // namespace Duels
