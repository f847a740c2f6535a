#pragma once

#include "framework/conditions/KGBadgeData.h"
#include "framework/configuration/Configuration.h"
#include "items/ItemState.h"

namespace LuckyWheel {

struct LuckyWheelConfiguration : Configuration {
    // One prize for each segment, and segments of whole degrees.
    void Parse() override;

    int AmountOfPrizes = 0;
    int CrystalCost = 0; // Red crystals for one spin.
    std::vector<Items::ItemState> Prizes; // In the wheel's order, clockwise from the pointer.
    int SpinDuration = 0; // Seconds; it also sets how many full turns the wheel makes.
    KGBadgeData BadgeData;

    RECORD(LuckyWheelConfiguration, REMOTE_FIELD(AmountOfPrizes), REMOTE_FIELD(CrystalCost), REMOTE_FIELD(Prizes),
        REMOTE_FIELD(SpinDuration), REMOTE_FIELD(BadgeData));
};

// How far the wheel turns to stop with segment `prize` under the pointer: whole segments, then the extra turns.
int SpinAngle(int amountOfPrizes, int prize, int spinDuration);

} // namespace LuckyWheel
