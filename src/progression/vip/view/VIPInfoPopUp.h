#pragma once

#include "ui/popups/IPopUp.h"

namespace Items {
class SquareItemRewardWidget;
}

namespace VIP {

// The player's VIP standing, over the gift and the privileges of one level at a time. It reads the player's data
// afresh for each page, since it may have waited in the queue.
class VIPInfoPopUp : public IPopUp {
public:
    void Initialize();

    // Turns to a level's page, or to the first.
    void ShopVIPInfo(int level);

    bool IsEligibleToClaim() const;
    void Claim();

protected:
    void Build() override;

private:
    Element<Node> Standing();
    Element<Node> Pager();
    void ShowStanding();
    void ShowClaimState();

    int _shownLevel = 1;
    std::vector<Ref<Items::SquareItemRewardWidget>> _gifts;

    BOUND(Text, currentLevelText);
    BOUND(kit::Bar, pointsSlider);
    BOUND(Text, pointsText);
    BOUND(Text, descriptionText);
    BOUND(Button, previousButton);
    BOUND(Button, nextButton);
    BOUND(Text, giftTitle);
    BOUND(Node, giftContainer);
    BOUND(Button, claimButton);
    BOUND(Node, claimedMark);
    BOUND(ScrollView, privilegesList);
    BOUND(Node, privilegesContainer);
};

} // namespace VIP
