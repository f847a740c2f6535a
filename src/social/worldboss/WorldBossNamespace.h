#pragma once

#include "player/record/INamespace.h"

namespace WorldBoss {

// The tickets that pay for fights against the world boss.
class WorldBossNamespace : public INamespace {
public:
    void DecorateData(JsonObject& props) const override;

    int WorldBossTickets = 0;

    RECORD(WorldBossNamespace, FIELD(WorldBossTickets));
};

} // namespace WorldBoss
