#pragma once

#include "duels/DuelBoosterConfigData.h"
#include "engine/widgets/Image.h"
#include "ui/View.h"

namespace KGInfrastructure {
class KGRewardView;
}

namespace kit {
class FaceButton;
}

namespace Duels {

// One booster of the duel screen: its effect, what the player owns of it or its gem price, and its cooldown.
class DuelBoosterView : public Node {
public:
    DuelBoosterView& Initialize(const DuelBoosterConfigData& data, int initialAmount);
    void Refresh(int amount, float cooldown);

    DuelBoosterConfigData Data;

    Node& Icon() const { return *icon; }

protected:
    void Build() override;

private:
    void OnBoosterClicked();

    BOUND(Node, lockContainer);
    BOUND(Node, unlockContainer);
    BOUND(kit::FaceButton, boosterButton);
    BOUND(Image, icon);
    BOUND(Box, durationIndicator);
    BOUND(Node, amountContainer);
    BOUND(Text, amountText);
    BOUND(Node, priceContainer);
    BOUND(KGRewardView, costView);
    BOUND(Text, effectText);
    BOUND(Text, durationText);
    BOUND(Text, conditionText);
    BOUND(Button, infoButton);
};

} // namespace Duels
