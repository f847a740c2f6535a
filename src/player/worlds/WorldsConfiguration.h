#pragma once

#include "framework/configuration/Configuration.h"

namespace KGInfrastructure {

#define WORLD_STATUS_TYPE_VALUES(X) X(NewServer) X(Full) X(Recommend) X(Maintenance)
NAMED_ENUM(WorldStatusType, WORLD_STATUS_TYPE_VALUES);

// One world's description. Nothing fills it yet: a world's label follows from its number.
struct WorldConfigData {
    int number = 0;
    std::string name;
    WorldStatusType status{};

    RECORD(WorldConfigData, FIELD(number), FIELD(name), FIELD(status));
};

// The worlds are numbered from 1, and the last is the newest.
struct WorldsConfiguration : Configuration {
    void Parse() override;

    // The newest world is new, the two before it are recommended, and the rest are called full.
    WorldStatusType StatusOf(int world) const;

    int worlds = 0;

    RECORD(WorldsConfiguration, REMOTE_FIELD_AS(worlds, "AmountOfWorlds"));
};

} // namespace KGInfrastructure
