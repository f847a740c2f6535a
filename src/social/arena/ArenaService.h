#pragma once

#include "framework/services/KGService.h"
#include "social/arena/ArenaNamespace.h"

namespace KGInfrastructure {
class LiveOpsService;
class UserService;
} // namespace KGInfrastructure

namespace Arena {

struct ArenaConfiguration : Configuration {
    RECORD(ArenaConfiguration);
};

// The ranking of a world's players by their trophies, which the backend keeps as a live-ops score.
class ArenaService : public KGService<ArenaConfiguration, ArenaNamespace> {
public:
    static constexpr const char* Domain = "Arena";

    // As of the last ranking, and 0 until there is one.
    int Trophies() const;
    void AddTrophies(int trophies);

private:
    Injected<LiveOpsService> _liveOpsService{this};
    Injected<UserService> _userService{this};
};

} // namespace Arena
