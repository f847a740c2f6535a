/*
 * Checks which week and tile a player sees after a number of collected days, which prize lists the
 * settings accept, and how rewards are paid in a running game. The layout tests need only a
 * configuration made by WeekOf. The others play the pop-ups through scripts, then compare the
 * player's items, the saved state and the reported events.
 */
#include "events/dailyrewards/DailyRewardsService.h"
#include "framework/time/WorldTimeSignals.h"
#include "items/ItemsTest.h"
#include "player/PlayerSignals.h"
#include "progression/vip/VIPNamespace.h"

namespace {

using DailyRewards::DailyPrizeData;
using DailyRewards::DailyRewardsConfiguration;
using DailyRewards::DailyRewardsLayout;

// Gives each prize the number of its cycle as its amount, so an amount tells which list it came
// from. The lists are keyed from 1, while the layout counts cycles from 0.
DailyRewardsConfiguration WeekOf(int tiles, int cycles)
{
    DailyRewardsConfiguration settings;
    for (int cycle = 1; cycle <= cycles; ++cycle)
        settings.dailyRewards.TryAdd(cycle,
            std::vector<DailyPrizeData>(std::size_t(tiles),
                {Items::ItemState::CreateItem(Items::ItemType::Gems, cycle)}));
    return settings;
}

struct LayoutCase {
    int collected;
    bool eligible;
    DailyRewardsLayout expected;
};

TEST(DailyRewardsLayoutTest, FollowsTheDaysCollectedAndNotTheCalendar)
{
    const DailyRewardsConfiguration week = WeekOf(7, 2);
    // For an eligible player the days divide by seven: 20 = 2 * 7 + 6 gives cycle 2 and tile 6.
    // For one who isn't, the current tile is the last one collected, so 3 days give tile 2 and no
    // days give -1.
    const LayoutCase cases[] = {
        {0, true, {.Cycle = 0, .CurrentTile = 0, .ClaimedTiles = 0}},
        {6, true, {.Cycle = 0, .CurrentTile = 6, .ClaimedTiles = 6}},
        // The seventh day was collected today: the finished week stays until tomorrow.
        {7, false, {.Cycle = 0, .CurrentTile = 6, .ClaimedTiles = 7}},
        {7, true, {.Cycle = 1, .CurrentTile = 0, .ClaimedTiles = 0}},
        {0, false, {.Cycle = 0, .CurrentTile = -1, .ClaimedTiles = 0}},
        {3, false, {.Cycle = 0, .CurrentTile = 2, .ClaimedTiles = 3}},
        {20, true, {.Cycle = 2, .CurrentTile = 6, .ClaimedTiles = 6}},
    };
    for (const LayoutCase& test : cases) {
        SCOPED_TRACE(fmt::format("{} collected, eligible {}", test.collected, test.eligible));
        const DailyRewardsLayout layout = week.Layout(test.collected, test.eligible);
        EXPECT_EQ(layout.Cycle, test.expected.Cycle);
        EXPECT_EQ(layout.CurrentTile, test.expected.CurrentTile);
        EXPECT_EQ(layout.ClaimedTiles, test.expected.ClaimedTiles);
    }
    // A cycle without its own list takes the last one.
    EXPECT_EQ(week.PrizesOfCycle(2).front().Reward.amount, 2);
}

TEST(DailyRewardsLayoutTest, EveryCycleHasOnePrizeForEachTile)
{
    DailyRewardsConfiguration settings = WeekOf(7, 1);
    EXPECT_NO_THROW(settings.Parse());
    // Six prizes against the seven of the first cycle make the settings invalid, and so does
    // having no cycle at all.
    settings.dailyRewards.TryAdd(2, std::vector<DailyPrizeData>(6));
    EXPECT_THROW(settings.Parse(), std::invalid_argument);
    EXPECT_THROW(DailyRewardsConfiguration().Parse(), std::invalid_argument);
}

class DailyRewardsTest : public ItemsTest {};

TEST_F(DailyRewardsTest, AVIPGetsTheGiftOfTheLevelAtEveryNewDay)
{
    Player().GetNamespace<VIP::VIPNamespace>().SetVIP(3);
    SignalBus::Get<DayMoveOnSignal>().Invoke(KGDate(2026, 3, 2));
    Play(R"(until RewardsReceivedPopUpView/"VIP Daily Rewards"
        wait 1.5)");
    // The shipped third level gives 15 gems, 9 energy and a bag of gold.
    EXPECT_EQ(Held(ItemType::Gems), 50 + 15);
    // The VIP gift is separate from the daily tile, which is still there to collect.
    EXPECT_TRUE(Get<DailyRewards::DailyRewardsService>().Data().IsEligibleToCollectDailyRewards);
    EXPECT_THAT(Reported("vip_rewards_claimed", "vip"), testing::ElementsAre(3));
}

TEST_F(DailyRewardsTest, ATileIsCollectedOnceAndSaved)
{
    std::vector<std::string> saves;
    SignalBus::Get<ReplicateStateToBackendSignal>().Subscribe(&listener,
        [&saves](const std::string& reason) { saves.push_back(reason); });
    auto& service = Get<DailyRewards::DailyRewardsService>();
    service.OpenDailyRewardsPopUp(true);
    Play("tap \"DAY 1\"\ngone DailyRewardsPopUp");

    EXPECT_EQ(service.Data().TotalDailyRewardsCollectedDays, 1);
    EXPECT_FALSE(service.Data().IsEligibleToCollectDailyRewards);
    // Other reasons to save may come as well, so only the presence of this one is checked.
    EXPECT_THAT(saves, testing::Contains("daily_rewards_collected"));
    // The amount is reported as text, unlike the VIP level above, which is a number.
    EXPECT_THAT(Reported("daily_rewards_collected", "reward_amount"), testing::ElementsAre("15"));

    // Not eligible, it opens only when asked for.
    service.OpenDailyRewardsPopUp(false);
    Play("wait 0.5\nabsent DailyRewardsPopUp");
}

} // namespace
