#include "app/content/ContentTest.h"
#include "events/dailyrewards/DailyRewardsService.h"
#include "events/idlerewards/IdleRewardsService.h"
#include "events/luckywheel/LuckyWheelService.h"
#include "events/treasurehunt/TreasureHuntService.h"
#include "items/ItemsService.h"

#include <set>

namespace {

using namespace Items;

using EventsContentTest = ContentTest;

// An idle extra is granted as a bare type and amount, so it must be something that counts up on its own.
TEST_F(EventsContentTest, IdleExtrasArePlainCurrencies)
{
    auto& items = Get<ItemsService>();
    for (const ItemState& extra : Settings<IdleRewards::IdleRewardsService>().extraRewards) {
        const double before = items.GetTotalAvailable(extra.Type);
        ItemState::CreateItem(extra.Type, extra.Rarity, 3).Use();
        EXPECT_EQ(items.GetTotalAvailable(extra.Type), before + 3) << extra.Type;
    }
}

// What only the timed rewards hand out must come from somewhere that a player reaches without paying.
TEST_F(EventsContentTest, KeysCrystalsAndBossTicketsHaveASource)
{
    std::set<ItemType> granted;
    for (const auto& [cycle, prizes] : Settings<DailyRewards::DailyRewardsService>().dailyRewards)
        for (const DailyRewards::DailyPrizeData& prize : prizes)
            granted.insert(prize.Reward.Type);
    for (const ItemState& extra : Settings<IdleRewards::IdleRewardsService>().extraRewards)
        granted.insert(extra.Type);
    for (const ItemType type : {ItemType::TreasureKey, ItemType::RedCrystal, ItemType::WorldBossTicket})
        EXPECT_TRUE(granted.contains(type)) << type;
}

TEST_F(EventsContentTest, TheWheelAndTheBoardsCanBeShown)
{
    const auto& wheel = Settings<LuckyWheel::LuckyWheelService>();
    for (const ItemState& prize : wheel.Prizes) {
        ExpectShowable(prize);
        EXPECT_GE(prize.amount, 1);
    }
    for (const TreasureHunt::TreasureHuntStageData& stage : Settings<TreasureHunt::TreasureHuntService>().Stages)
        for (const TreasureHunt::TreasureHuntChestData& chest : stage.Chests) {
            ExpectShowable(chest.Reward);
            EXPECT_GE(chest.KeysRequire, 1);
        }
}

} // namespace
