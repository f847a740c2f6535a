#pragma once

#include "framework/services/KGService.h"
#include "progression/statistics/StatisticsNamespace.h"

namespace Items {
struct ItemState;
}

namespace Duels {
struct DuelCompletedPayload;
}

namespace Statistics {

struct StatisticsConfiguration : Configuration {
    RECORD(StatisticsConfiguration);
};

// Counts the player's lifetime gold, kills and arena victories. The days played are the world clock's to count.
class StatisticsService : public KGService<StatisticsConfiguration, StatisticsNamespace> {
public:
    void Initialize() override;

    // Only gold that the player receives counts.
    void OnRewardsReceived(const Items::ItemState& item);
    // And gold taken back to be granted again counts no more.
    void OnRewardSettled(const Items::ItemState& item);

    // A won arena duel is a victory.
    void OnDuelCompleted(const Duels::DuelCompletedPayload& payload);
    void OnEnemyEggDied();
};

} // namespace Statistics
