#pragma once

#include "player/record/INamespace.h"

namespace LuckyWheel {

// The red crystals that pay for spins of the wheel.
class LuckyWheelNamespace : public INamespace {
public:
    int RedCrystals() const { return _redCrystals; }
    void SetRedCrystals(int value);

    void Broadcast() override;
    void DecorateData(JsonObject& props) const override;

private:
    int _redCrystals = 0;

    RECORD(LuckyWheelNamespace, FIELD_AS(_redCrystals, "Crystal"));
};

} // namespace LuckyWheel
