#pragma once

#include "player/record/INamespace.h"

#include <vector>

namespace Tournaments {

// The ids of the tournaments that are running for this player.
class TournamentNamespace : public INamespace {
public:
    void DecorateData(JsonObject& props) const override;

    std::vector<std::string> ActiveEvents;

    RECORD(TournamentNamespace, FIELD(ActiveEvents));
};

} // namespace Tournaments
