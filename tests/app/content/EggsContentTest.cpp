/*
 * Checks the egg catalogue and the inventory slots as the settings define them. Before each test
 * the fixture starts the game, then loads and parses its own catalogue, which the tests read
 * through its list, maps and sorted views. The rules tie the data to enums, sprites and skill
 * numbering, so a new egg or skill has to fit them all.
 */
#include "items/eggs/CollectionConfiguration.h"
#include "items/eggs/InventoryConfiguration.h"
#include "items/eggs/view/EggLooks.h"
#include "support/GameTest.h"

#include <algorithm>
#include <set>

namespace Eggs {
namespace {

using Duels::DuelSkill;

class EggsContentTest : public GameTest {
protected:
    void SetUp() override
    {
        game.Start();
        LoadSettings(catalogue);
        catalogue.Parse();
    }

    CollectionConfiguration catalogue;
};

TEST_F(EggsContentTest, EveryEggHasItsOwnIdNameAndPictureAndCanFight)
{
    std::set<GameSprite> pictures;
    for (const EggConfig& egg : catalogue.gameEggsCollection) {
        SCOPED_TRACE(egg.Name);
        EXPECT_TRUE(pictures.insert(egg.SpriteID).second);
        EXPECT_TRUE(Sprite::Find("sprites/" + NameOf(egg.SpriteID)));
        EXPECT_TRUE(EmblemOf(egg.Type));
        EXPECT_NE(egg.Type, EggType::Default) << "A board has no place for it.";
        EXPECT_NE(egg.STG, Duels::DuelsVulnerableEggAlgo::None);
        EXPECT_GT(egg.SPD, 0);
        EXPECT_GE(egg.AOE, 1);
        // Taking the smallest of the four sizes makes a single zero or negative one fail.
        EXPECT_GT(std::min({egg.Width, egg.Height, egg.DuelsWidth, egg.DuelsHeight}), 0);
    }
    // The set holds one picture per egg once the inserts above succeed. A smaller map would mean
    // that two eggs share a key.
    EXPECT_EQ(catalogue.gameEggsByIdMap.size(), pictures.size());
    EXPECT_EQ(catalogue.gameEggsMap.size(), pictures.size());
    EXPECT_EQ(catalogue.gameEggsMap.At("Rockfist").HP, 1) << "Its health must be the world's total.";
}

TEST_F(EggsContentTest, ThePlayableEggsCarryEverySkillOfTheirElement)
{
    constexpr EggType Families[] = {EggType::Earth, EggType::Water, EggType::Fire, EggType::Shadow, EggType::Electric};
    constexpr int FamilySize = 12;

    std::set<DuelSkill> skills;
    for (const EggConfig& egg : catalogue.sortedEggsByRarity) {
        SCOPED_TRACE(egg.Name);
        ASSERT_NE(egg.Skill, DuelSkill::None);
        // Skills are numbered in blocks of twelve per element, from 1: skill 12 gives 11 / 12 = 0,
        // Earth, and skill 13 gives 12 / 12 = 1, Water.
        EXPECT_EQ(egg.Type, Families[(static_cast<int>(egg.Skill) - 1) / FamilySize]);
        EXPECT_EQ(BackgroundOf(egg).Name(), fmt::format("sprites/{}Background", egg.SpriteID));
        EXPECT_GT(egg.HP, 0);
        EXPECT_GT(egg.ATK, 0);
        EXPECT_GT(egg.ManaRequire, 0);
        skills.insert(egg.Skill);
    }
    // One is taken off for None, which no egg here may have.
    EXPECT_EQ(skills.size(), ValuesOf<DuelSkill>().size() - 1);

    // Enemy boards draw from each rarity.
    for (const auto& [rarity, eggs] : catalogue.eggsByRarityMap)
        EXPECT_EQ(eggs.empty(), rarity == Items::Rarity::None) << rarity;
}

TEST_F(EggsContentTest, StarsGetDearerAndSlotsOpenInOrder)
{
    // The first row is compared with a default-constructed one, so it must already exceed the
    // default costs and lie one star above the default.
    StarUpgradeConfigData last;
    for (const StarUpgradeConfigData& row : catalogue.starsUpgradeConfig) {
        EXPECT_EQ(row.TargetStar, last.TargetStar + 1);
        EXPECT_GT(row.ShardsRequire, last.ShardsRequire);
        EXPECT_GT(row.GemsRequire, last.GemsRequire);
        last = row;
    }

    InventoryConfiguration inventory;
    LoadSettings(inventory);
    std::vector<int> levels;
    for (const auto& condition : inventory.SlotsCondition)
        levels.push_back(condition.value().valueRequire.AsInt());
    EXPECT_EQ(levels.at(0), 1) << "The starter stands in the first slot.";
    // Equal neighbours pass, so two slots may open at the same level.
    EXPECT_TRUE(std::ranges::is_sorted(levels));
}

} // namespace
} // namespace Eggs
