#pragma once

#include "base/Decimal.h"
#include "ui/popups/IPopUp.h"

namespace ConvertMaster {

struct ConvertMasterPopUpArgs {
    int TotalSegmentedGold = 0;
    double CastingValue = 0; // The gold in one bag, before the multipliers.
    Decimal SilentMultiplier = 1;
    Decimal EventMultiplier = 1;

    RECORD(ConvertMasterPopUpArgs, FIELD(TotalSegmentedGold), FIELD(CastingValue), FIELD(SilentMultiplier),
        FIELD(EventMultiplier));
};

// Offers gold for the bags that the player had when it was asked for.
class ConvertMasterPopUp : public IPopUp {
public:
    void Initialize(const ConvertMasterPopUpArgs& args);

protected:
    void Build() override;

private:
    BOUND(Text, currentBags);
    BOUND(Text, totalGold);
    BOUND(Node, eventMultiplierContainer);
    BOUND(Text, eventMultiplierText);
    BOUND(Button, claimButton);
};

} // namespace ConvertMaster
