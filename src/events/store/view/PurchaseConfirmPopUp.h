#pragma once

#include "items/ItemState.h"
#include "ui/popups/IPopUp.h"

namespace KGInfrastructure {
class KGRewardView;
}

namespace Store {

struct PurchaseConfirmPopUpArgs {
    Items::ItemState Price;
    Items::ItemState Reward;

    // Runs after the pop-up has closed, and only when the player confirmed.
    std::function<void()> CompleteAction;

    bool operator==(const PurchaseConfirmPopUpArgs& other) const
    {
        return Price == other.Price && Reward == other.Reward;
    }
};

// Asks before a priced tile is bought. The buy button works only while the price can be paid.
class PurchaseConfirmPopUp : public IPopUp {
public:
    void Initialize(const PurchaseConfirmPopUpArgs& args);

protected:
    void Build() override;

private:
    void Confirm();

    PurchaseConfirmPopUpArgs _args;
    BOUND(KGRewardView, _rewardView);
    BOUND(KGRewardView, _priceView);
    BOUND(Text, _description);
    BOUND(Button, _confirmButton);
};

} // namespace Store
