#pragma once

#include "events/pirate/PirateConfiguration.h"
#include "ui/View.h"

namespace KGInfrastructure {
class KGRewardView;
}

namespace Pirate::Widgets {

// One ware of the pirate store: what it gives, how many are owned, and a count to buy.
class PirateStoreTile : public Node {
public:
    void Initialize(const PirateStoreItemConfigData& data, std::int64_t quantity);

    // Asks for the units typed in; what is not a number asks for 0.
    void Purchase();

protected:
    void Build() override;

private:
    PirateStoreItemConfigData _data;

    BOUND(Image, image);
    BOUND(Text, nameText);
    BOUND(Text, effectText);
    BOUND(Text, quantityText);
    BOUND(InputField, inputField);
    BOUND(Button, purchaseButton);
    BOUND(KGRewardView, priceView);
};

} // namespace Pirate::Widgets
