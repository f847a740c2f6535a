#pragma once

#include "duels/DuelOwnerData.h"
#include "framework/services/KGService.h"
#include "social/worldboss/WorldBossNamespace.h"

namespace KGInfrastructure {
class LiveOpsService;
}

namespace WorldBoss {

struct WorldBossTotalDamageDealtPayload {
    int Amount = 0;
};
struct WorldBossTotalDamageDealtSignal : Signal<WorldBossTotalDamageDealtPayload> {};
struct WorldBossEnteredSignal : Signal<> {};

struct WorldBossConfiguration : Configuration {
    // The boss's side, and the egg that stands for it on the board.
    Duels::DuelOwnerData BossOwnerData;
    int BossEggId = 0;

    RECORD(WorldBossConfiguration, REMOTE_FIELD(BossOwnerData), REMOTE_FIELD(BossEggId));
};

// The boss that a whole world fights: each player's duels against it add their damage to the world's score.
class WorldBossService : public KGService<WorldBossConfiguration, WorldBossNamespace> {
public:
    static constexpr const char* Domain = "WorldBoss";

    void AddScore(int score);

    // Spends a ticket and goes into the duel. False without a ticket.
    bool EnterWorldBoss();

private:
    Injected<LiveOpsService> _liveOpsService{this};
};

} // namespace WorldBoss
