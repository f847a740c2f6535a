/*
 * Turns item and duel signals into lifetime totals. Initialize subscribes the handlers; each one
 * checks that there is a player, filters its event, and writes a new total through the namespace's
 * setter.
 */
#include "progression/statistics/StatisticsService.h"

#include "base/Numbers.h"
#include "duels/DuelsSignals.h"
#include "items/ItemsSignals.h"

#include <algorithm>

namespace Statistics {

void StatisticsService::Initialize()
{
    Subscribe<Items::ItemUsedSignal>(&StatisticsService::OnRewardsReceived);
    Subscribe<Items::RewardSettledSignal>(&StatisticsService::OnRewardSettled);
    Subscribe<Duels::DuelCompletedSignal>(&StatisticsService::OnDuelCompleted);
    Subscribe<Duels::EnemyEggDiedSignal>(&StatisticsService::OnEnemyEggDied);
}

void StatisticsService::OnRewardsReceived(const Items::ItemState& item)
{
    // Amounts of zero or less are passed over, so spending gold never lowers the total.
    if (Player() && item.Type == Items::ItemType::Gold && item.amount > 0)
        Data().SetTotalGoldCollected(Data().TotalGoldCollected() + item.amount);
}

// Gold paid out ahead of a rewards list and taken back to be granted again in it was counted when it was paid.
void StatisticsService::OnRewardSettled(const Items::ItemState& item)
{
    // The amount is negative, so adding it subtracts: 500 paid, -500 settled and 500 granted again
    // count as 500. The total stops at 0.
    if (Player() && item.Type == Items::ItemType::Gold && item.amount < 0)
        Data().SetTotalGoldCollected(std::max(0.0, Data().TotalGoldCollected() + item.amount));
}

void StatisticsService::OnDuelCompleted(const Duels::DuelCompletedPayload& payload)
{
    // SaturatingAdd keeps the counter at its largest value instead of letting it overflow.
    if (Player() && payload.IsWinner && payload.DuelMode == Duels::DuelMode::PVP)
        Data().SetTotalArenaVictories(SaturatingAdd(Data().TotalArenaVictories(), 1));
}

void StatisticsService::OnEnemyEggDied()
{
    if (Player())
        Data().SetTotalEggsKilled(SaturatingAdd(Data().TotalEggsKilled(), 1));
}

} // namespace Statistics
