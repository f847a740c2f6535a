#pragma once

#include "ui/popups/IPopUp.h"
#include "ui/sprites/GameSprite.h"

namespace Farm {

struct FarmEntrancePopUpArgs {
    GameSprite BadgeSprite = GameSprite::None;
    int Cost = 0; // Energy.
    std::function<void()> ConfirmAction;
};

// Shows what entering the farm costs, and lets the player in only while the energy suffices.
class FarmEntrancePopUp : public IPopUp {
public:
    void Initialize(const FarmEntrancePopUpArgs& args);

protected:
    void Build() override;

private:
    BOUND(Image, badgeImage);
    BOUND(Text, energyText);
    BOUND(Button, confirmButton);
};

} // namespace Farm
