#pragma once

#include "items/ItemState.h"
#include "ui/View.h"

namespace KGInfrastructure {

struct RewardWidgetArgs {
    Items::ItemState Item;
    bool EnableBonusLabel = false;

    RECORD(RewardWidgetArgs, FIELD(Item), FIELD(EnableBonusLabel));
};

// One of the rewards that a purchase pop-up promises. Only a chest can be pressed.
class RewardWidget : public Node {
public:
    explicit RewardWidget(float size = 200) : _size(size) {}

    void Initialize(const RewardWidgetArgs& args);

    BOUND(Button, button);

protected:
    void Build() override;

private:
    float _size;
    BOUND(kit::Tile, tile);
    BOUND(Node, bonusLabel);
};

} // namespace KGInfrastructure
