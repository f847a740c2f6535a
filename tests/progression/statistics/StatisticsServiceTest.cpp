/*
 * Checks that the player's running totals count the right events. Items are used and duel signals
 * are sent directly, without playing a duel, and the totals are read back from the statistics
 * data.
 */
#include "progression/statistics/StatisticsService.h"
#include "duels/DuelsSignals.h"
#include "items/ItemState.h"
#include "support/GameTest.h"

namespace Statistics {
namespace {

class StatisticsServiceTest : public GameTest {
protected:
    void SetUp() override { EnterHome(); }

    static StatisticsNamespace& Data() { return Get<StatisticsService>().Data(); }
};

TEST_F(StatisticsServiceTest, OnlyGoldReceivedCounts)
{
    const double before = Data().TotalGoldCollected();
    // The first entry spells out std::pair to fix the type of the list, which the braces after it
    // cannot do. Gold spent, a zero amount, gems and segmented gold must all leave the total
    // alone.
    for (const auto& [type, amount] : {std::pair(Items::ItemType::Gold, 250.0), {Items::ItemType::Gold, -100.0},
             {Items::ItemType::Gold, 0.0}, {Items::ItemType::Gems, 5.0}, {Items::ItemType::SegmentedGold, 3.0}})
        Items::ItemState::CreateItem(type, amount).Use();
    EXPECT_EQ(Data().TotalGoldCollected(), before + 250);
}

TEST_F(StatisticsServiceTest, KillsAndArenaWinsAreCounted)
{
    SignalBus::Get<Duels::EnemyEggDiedSignal>().Invoke();
    SignalBus::Get<Duels::EnemyEggDiedSignal>().Invoke();
    EXPECT_EQ(Data().TotalEggsKilled(), 2);

    // Of the three duels only the first is both PVP and won, so just one victory counts.
    auto& completed = SignalBus::Get<Duels::DuelCompletedSignal>();
    completed.Invoke({Duels::DuelMode::PVP, true});
    completed.Invoke({Duels::DuelMode::PVP, false});
    completed.Invoke({Duels::DuelMode::PVE, true});
    EXPECT_EQ(Data().TotalArenaVictories(), 1);
}

} // namespace
} // namespace Statistics
