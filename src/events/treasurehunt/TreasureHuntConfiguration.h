#pragma once

#include "framework/conditions/KGBadgeData.h"
#include "framework/configuration/Configuration.h"
#include "items/ItemState.h"

namespace TreasureHunt {

struct TreasureHuntChestData {
    Items::ItemState Reward;
    int KeysRequire = 0;

    RECORD(TreasureHuntChestData, FIELD(Reward), FIELD(KeysRequire));
};

struct TreasureHuntStageData {
    int Number = 0; // Only shown.
    std::vector<TreasureHuntChestData> Chests; // A square number of them, one for each slot of the board.
    std::optional<KGCondition> Condition; // Not asked by the hunt.
    int CooldownInMinutes = 0; // From completing this stage until the next one opens.

    RECORD(TreasureHuntStageData, FIELD(Number), FIELD(Chests), FIELD(Condition), FIELD(CooldownInMinutes));
};

struct TreasureHuntConfiguration : Configuration {
    static constexpr int SmallestBoard = 2;
    static constexpr int LargestBoard = 5;

    // Every board is square, from 2 x 2 to 5 x 5.
    void Parse() override;

    // The stage of that index; past the last one, the last one again.
    const TreasureHuntStageData& Stage(int index) const;

    KGBadgeData BadgeData;
    std::vector<TreasureHuntStageData> Stages; // In the order of play.

    RECORD(TreasureHuntConfiguration, REMOTE_FIELD(BadgeData), REMOTE_FIELD(Stages));
};

// The side of the board for so many chests: its whole square root.
int BoardSide(std::size_t chests);

} // namespace TreasureHunt
