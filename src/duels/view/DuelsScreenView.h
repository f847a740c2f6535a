#pragma once

#include "duels/view/DuelBoardView.h"
#include "duels/view/DuelBoosterView.h"
#include "duels/view/DuelHolderView.h"
#include "ui/View.h"

namespace KGInfrastructure {
class KGRewardView;
class KGShowHideAnimationItem;
} // namespace KGInfrastructure

namespace kit {
class FaceButton;
}

namespace Duels {

// The duel screen: the enemy's board above the river, the player's below it, the holder and the player's controls at
// the bottom, and the clock and the enemy's remaining health at the top. It only shows; DuelsService runs it.
class DuelsScreenView : public Node {
public:
    // The scenery of each stage, in the order of the stages, and of the other modes.
    static const std::vector<std::string_view>& StageScenery();

    void SetBackground(std::string_view scenery);
    void ShowTimer(float secondsLeft, bool urgent);

    BOUND(Image, background);
    BOUND(kit::FaceButton, pauseButton);
    BOUND(Text, levelText);
    BOUND(Slider, duelProgress);
    BOUND(Text, duelProgressText);
    BOUND(Node, timerComponent);
    BOUND(Text, timerText);
    BOUND(Node, TimerToolTipContainer);
    BOUND(kit::FaceButton, changeBattleSpeedButton);
    BOUND(Text, battleSpeedText);
    BOUND(Node, GoldContainer);
    BOUND(Text, goldText);
    BOUND(DuelBoardView, enemyBoard);
    BOUND(DuelBoardView, playerBoard);
    BOUND(Node, versusBadge);
    BOUND(KGShowHideAnimationItem, startButton);
    BOUND(kit::FaceButton, startButtonFace);
    BOUND(DuelHolderView, holderView);
    BOUND(Node, currentManaContainer);
    BOUND(KGRewardView, currentManaView);
    BOUND(Node, ManaToolTipContainer);
    BOUND(kit::FaceButton, summonButton);
    BOUND(KGRewardView, manaRequireView);
    BOUND(Node, summonButtonLockContainer);
    BOUND(KGShowHideAnimationItem, BoostersTab);
    BOUND(kit::FaceButton, boostersTabButton);
    BOUND(Node, boosterContainer);
    BOUND(Node, boosterList);
    BOUND(Node, firstLevelFtuePart2);
    BOUND(Node, firstLevelFtuePart3);
    // The finger that drags from the holder to the board while the last hint shows.
    BOUND(Image, dragHint);
    BOUND(Node, pausePopUp);
    BOUND(kit::FaceButton, resumeButton);
    BOUND(kit::FaceButton, quitButton);

protected:
    void Build() override;
};

} // namespace Duels
