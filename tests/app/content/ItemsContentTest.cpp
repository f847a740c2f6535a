/*
 * Checks that the settings of items, chests and eggs are complete and agree with each other. The
 * tests read the settings through the shared fixture and change nothing. Random chests, and the
 * separate levels of level chests, pass through one common check for weighted draws, and the eggs
 * are compared with what the random chests hold.
 */
#include "app/content/ContentTest.h"
#include "base/Color.h"
#include "items/ItemsService.h"
#include "items/chests/ChestsService.h"
#include "items/eggs/CollectionService.h"

#include <algorithm>
#include <set>

namespace {

using namespace Chests;
using namespace Items;

using ItemsContentTest = ContentTest;

// A weighted draw needs at least one row, and a row of weight 0 could not come up, so both count
// as mistakes.
void ExpectDrawable(const std::vector<WeightItem>& table)
{
    EXPECT_FALSE(table.empty());
    for (const WeightItem& entry : table) {
        EXPECT_GT(entry.Weight, 0);
        EXPECT_GE(entry.Reward.amount, 1);
    }
}

TEST_F(ItemsContentTest, EveryItemTypeAndEntityIsDescribed)
{
    const ItemsConfiguration& settings = Settings<ItemsService>();
    for (const ItemType type : ValuesOf<ItemType>()) {
        // ASSERT ends the test here, because the lookup below relies on the entry being there.
        ASSERT_TRUE(settings.ItemsConfigByType.Contains(type)) << type;
        const ItemConfig& item = settings.ItemsConfigByType.At(type);
        EXPECT_NE(item.Description, "") << type;
        EXPECT_TRUE(Color::FromHtml(item.ColorId)) << type;
        // This holds both ways: a chest type outside the Chest category fails, and so does another
        // type inside it.
        EXPECT_EQ(item.Category == ItemCategory::Chest, ItemState::CreateItem(type, 1).IsChest()) << type;
    }
    for (const EntityType type : ValuesOf<EntityType>()) {
        const EntityInfo entity = settings.GameEntities.GetOr(type);
        EXPECT_TRUE(!entity.Name.empty() && !entity.Description.empty() && entity.SpriteId != GameSprite::None) << type;
    }
}

TEST_F(ItemsContentTest, EveryChestHoldsSomethingAndNeverItself)
{
    const ChestsConfiguration& settings = Settings<ChestsService>();
    for (const auto& [id, chest] : settings.Chests) {
        SCOPED_TRACE(id);
        EXPECT_NO_THROW(settings.CheckNesting(ItemType::Chest, id));
        EXPECT_FALSE(chest.Rewards.empty());
    }
    for (const auto& [id, chest] : settings.RandomChests) {
        SCOPED_TRACE(id);
        EXPECT_NO_THROW(settings.CheckNesting(ItemType::RandomChest, id));
        ExpectDrawable(chest.Rewards);
    }
    for (const auto& [id, chest] : settings.LevelChests) {
        SCOPED_TRACE(id);
        EXPECT_NO_THROW(settings.CheckNesting(ItemType::LevelChest, id));
        EXPECT_FALSE(chest.ExpPerLevel.empty());
        EXPECT_TRUE(std::ranges::is_sorted(chest.ExpPerLevel));
        // Thresholds and reward tables go in pairs: three values in ExpPerLevel need exactly three
        // tables in Rewards.
        EXPECT_EQ(chest.Rewards.size(), chest.ExpPerLevel.size());
        std::ranges::for_each(chest.Rewards, ExpectDrawable);
    }
}

TEST_F(ItemsContentTest, EveryPlayableEggLiesInSomeChest)
{
    // Egg cards in plain or level chests are not collected, so an egg found only there fails
    // below.
    std::set<int> found;
    for (const auto& [id, chest] : Settings<ChestsService>().RandomChests)
        for (const WeightItem& entry : chest.Rewards)
            if (entry.Reward.Type == ItemType::EggCard)
                found.insert(entry.Reward.CatalogueId());
    for (const Eggs::EggConfig& egg : Settings<Eggs::CollectionService>().sortedEggsByRarity)
        EXPECT_TRUE(found.contains(egg.Id)) << egg.Name;
}

} // namespace
