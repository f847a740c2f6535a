#pragma once

#include "player/record/INamespace.h"

#include <vector>

namespace Factory {

struct FactoryTilePlayerData {
    int Id = 0;

    // When the next yield is ready, in Unix milliseconds of server time.
    std::int64_t CollectTimestamp = 0;

    bool RedMarkOnCompletion = false;

    RECORD(FactoryTilePlayerData, FIELD(Id), FIELD(CollectTimestamp), FIELD(RedMarkOnCompletion));
};

// The factory tiles that the player has bought, and the gold they have yielded.
class FactoryNamespace : public INamespace {
public:
    std::vector<FactoryTilePlayerData> FactoryData;
    double TotalGoldCollected = 0;

    RECORD(FactoryNamespace, FIELD(FactoryData), FIELD(TotalGoldCollected));
};

} // namespace Factory
