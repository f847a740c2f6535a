#include "social/worldboss/WorldBossService.h"

#include "duels/DuelsService.h"
#include "player/liveops/LiveOpsService.h"

namespace WorldBoss {

void WorldBossService::AddScore(int score)
{
    SignalBus::Get<WorldBossTotalDamageDealtSignal>().Invoke({score});
    _liveOpsService->AddScore(Domain, score);
}

bool WorldBossService::EnterWorldBoss()
{
    WorldBossNamespace& data = Data();
    if (data.WorldBossTickets < 1)
        return false;
    --data.WorldBossTickets;
    SignalBus::Get<WorldBossEnteredSignal>().Invoke();
    ServiceLocator::Get<Duels::DuelsService>().EnterDuels(Duels::DuelMode::WorldBoss, Configuration.BossOwnerData,
        {Eggs::EggInfo(Configuration.BossEggId)}, 0);
    return true;
}

} // namespace WorldBoss
