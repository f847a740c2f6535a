#include "progression/statistics/StatisticsService.h"

#include "base/Numbers.h"
#include "duels/DuelsSignals.h"
#include "items/ItemsSignals.h"

namespace Statistics {

void StatisticsService::Initialize()
{
    Subscribe<Items::ItemUsedSignal>(&StatisticsService::OnRewardsReceived);
    Subscribe<Duels::DuelCompletedSignal>(&StatisticsService::OnDuelCompleted);
    Subscribe<Duels::EnemyEggDiedSignal>(&StatisticsService::OnEnemyEggDied);
}

void StatisticsService::OnRewardsReceived(const Items::ItemState& item)
{
    if (Player() && item.Type == Items::ItemType::Gold && item.amount > 0)
        Data().SetTotalGoldCollected(Data().TotalGoldCollected() + item.amount);
}

void StatisticsService::OnDuelCompleted(const Duels::DuelCompletedPayload& payload)
{
    if (Player() && payload.IsWinner && payload.DuelMode == Duels::DuelMode::PVP)
        Data().SetTotalArenaVictories(SaturatingAdd(Data().TotalArenaVictories(), 1));
}

void StatisticsService::OnEnemyEggDied()
{
    if (Player())
        Data().SetTotalEggsKilled(SaturatingAdd(Data().TotalEggsKilled(), 1));
}

} // namespace Statistics
