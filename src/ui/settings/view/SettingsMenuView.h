#pragma once

#include "ui/View.h"

namespace KGInfrastructure {

// The side menu that drops from the home screen's menu button. The features behind its entries run their red dots.
class SettingsMenuView : public Node {
public:
    // Whether or not the menu is open.
    bool HasRedDot() const;

    BOUND(Node, mailBoxRedIndicator);
    BOUND(Node, dailyRewardsRedIndicator);
    BOUND(Node, promoCodeRedIndicator);

    // Not in the button map: the promotions give it its action, and show it while codes are on offer.
    BOUND(Button, promoCodeButton);

protected:
    void Build() override;
    void OnEnable() override;

private:
    BOUND(Node, tray);
};

} // namespace KGInfrastructure
