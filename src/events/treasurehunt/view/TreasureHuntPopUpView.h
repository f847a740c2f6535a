#pragma once

#include "ui/popups/IPopUp.h"

namespace TreasureHunt {

class TreasureHuntBoardView;

struct TreasureHuntPopUpArgs {
    int Dim = 0; // The side of the current stage's board.

    RECORD(TreasureHuntPopUpArgs, FIELD(Dim));
};

// The board of the current stage.
class TreasureHuntPopUpView : public IPopUp {
public:
    void Initialize(const TreasureHuntPopUpArgs& args);

protected:
    void Build() override;

private:
    std::vector<Ref<TreasureHuntBoardView>> Boards;
    BOUND(Node, boardsContainer);
};

} // namespace TreasureHunt
