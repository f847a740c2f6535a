#pragma once

#include "items/ItemState.h"
#include "ui/popups/IPopUp.h"

namespace Chests {

struct ChestOpenedPopUpArgs {
    std::vector<Items::ItemState> Rewards;
    GameSprite ChestSprite = GameSprite::None;

    RECORD(ChestOpenedPopUpArgs, FIELD(Rewards), FIELD(ChestSprite));
};

// Reveals what a chest gave, card by card. The items were granted before it opened.
class ChestOpenedPopUp : public IPopUp {
public:
    void Initialize(const ChestOpenedPopUpArgs& args);

protected:
    void Build() override;

private:
    Task<> Reveal(std::vector<Items::ItemState> rewards);
    void AddCard(const Items::ItemState& reward);

    // Hurries the reveal twice. After that, or once the reveal is over, it closes the pop-up.
    void OnSpeedClicked();
    bool CanHurry() const;
    void UpdateSpeedButton();

    int _speedMultiplier = 1;
    bool _finished = false;
    CancellationSource _gap;

    BOUND(Image, chestSprite);
    BOUND(ScrollView, list);
    BOUND(Node, itemsContainer);
    BOUND(kit::FaceButton, speedButton);
};

} // namespace Chests
