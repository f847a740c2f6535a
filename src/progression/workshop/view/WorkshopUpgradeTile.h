#pragma once

#include "engine/tweens/Tween.h"
#include "progression/workshop/WorkshopConfiguration.h"
#include "progression/workshop/WorkshopSignals.h"
#include "ui/View.h"

namespace KGInfrastructure {
class KGRewardView;
class KGSpeedyUpgradeButton;
} // namespace KGInfrastructure

namespace Workshop {

// One upgrade's row: its level, its total, what the next level adds, and the button that buys it. Every tile fills
// itself again a frame after any upgrade, when the stats have caught up.
class WorkshopUpgradeTile : public Node {
public:
    void Initialize(const WorkshopUpgradeConfig& config);
    void Upgrade(int combo);

protected:
    void Build() override;
    void Awake() override;

private:
    Element<Node> Figures();
    Element<Node> LockedCard();
    void Refresh();
    Task<> ShowPrice(double price);
    Task<> OnUpgraded(WorkshopItemUpgradedSignalPayload upgrade);

    WorkshopUpgradeConfig _config;
    bool _firstInitialize = true;
    Tween _bounce;

    BOUND(Node, card);
    BOUND(Box, imageFrame);
    BOUND(Image, image);
    BOUND(Text, nameText);
    BOUND(Text, levelText);
    BOUND(Text, effectText);
    BOUND(Node, nextLevel);
    BOUND(Text, nextLevelEffectText);
    BOUND(KGRewardView, priceText);
    BOUND(KGSpeedyUpgradeButton, upgradeButton);
    BOUND(Node, maxLevelState);
    BOUND(KGRewardView, maxedPriceText);
    BOUND(Node, lockState);
    BOUND(Text, lockedNameText);
    BOUND(Text, lockText);
};

} // namespace Workshop
