#pragma once

#include "base/OrderedMap.h"
#include "player/record/INamespace.h"

namespace KGInfrastructure {

// The clocks of the events that run for this player alone: missions, seasons and local offers.
class LiveOpsNamespace : public INamespace {
public:
    void DecorateData(JsonObject& props) const override;

    // When each event ends, in Unix milliseconds of server time, by its id.
    OrderedMap<std::string, std::int64_t> ActivatedLocalEventsTimestamp;

    RECORD(LiveOpsNamespace, FIELD(ActivatedLocalEventsTimestamp));
};

} // namespace KGInfrastructure
