#pragma once

#include "player/record/INamespace.h"

#include <vector>

namespace TreasureHunt {

// The player's keys, and the board of the treasure hunt's current stage.
class TreasureHuntNamespace : public INamespace {
public:
    int TreasureKeys() const { return _treasureKeys; }
    void SetTreasureKeys(int value);

    void Broadcast() override;
    void DecorateData(JsonObject& props) const override;

    int CurrentStage = 0;

    // The end of the cooldown, in Unix milliseconds of server time.
    std::int64_t NextStageOpenTimestamp = 0;

    // The board slots that have been opened, in order.
    std::vector<int> CollectedTreasures;

    // For each of those, the index of the chest that lay there.
    std::vector<int> TreasuresRewardsIndex;

private:
    int _treasureKeys = 0;

    RECORD(TreasureHuntNamespace, FIELD_AS(_treasureKeys, "TreasureKeys"), FIELD(CurrentStage),
        FIELD(NextStageOpenTimestamp), FIELD(CollectedTreasures), FIELD(TreasuresRewardsIndex));
};

} // namespace TreasureHunt
