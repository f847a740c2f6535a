#pragma once

#include "progression/factory/FactoryConfiguration.h"
#include "ui/View.h"

namespace KGInfrastructure {
class KGRewardView;
class ToggleButton;
} // namespace KGInfrastructure

namespace Factory {

// One tile of the factory: what it yields and how often, and then by its status either the price that builds it or
// the time to its next yield, the button that claims it and the switch that asks for a red dot when it is ready. It
// draws itself afresh every tick.
class FactoryTileWidget : public Node {
public:
    void Initialize(const FactoryTileData& tile);
    void Redraw(std::int64_t now);

    int Id() const { return _tile.Id; }
    FactoryTileStatus Status() const { return _status; }

protected:
    void Build() override;

private:
    Element<Node> Figures();
    void Buy();
    void Claim();
    void OnToggled(bool isOn);

    FactoryTileData _tile;
    FactoryTileStatus _status = FactoryTileStatus::Inactive;

    BOUND(Box, pictureFrame);
    BOUND(Image, picture);
    BOUND(Text, nameText);
    BOUND(KGRewardView, rewardView);
    BOUND(Node, progress);
    BOUND(kit::Bar, timerSlider);
    BOUND(Text, timerText);
    BOUND(ToggleButton, completionToggle);
    BOUND(Node, activeState);
    BOUND(Button, claimButton);
    BOUND(Node, availableState);
    BOUND(Button, buyButton);
    BOUND(KGRewardView, priceText);
    BOUND(Node, inactiveState);
    BOUND(KGRewardView, inactivePriceText);
};

} // namespace Factory
