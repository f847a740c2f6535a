/*
 * Checks the settings of equipment, potions, missions, skills and factory tiles for rules that the
 * types cannot express. The tests do not depend on each other. Most of them walk a catalogue once,
 * gather the ids they meet, and compare references or later entries with what was gathered.
 */
#include "app/content/ContentTest.h"
#include "progression/equipment/EquipmentsService.h"
#include "progression/factory/FactoryService.h"
#include "progression/missions/AchievementService.h"
#include "progression/skillstree/SkillsTreeService.h"

#include <map>
#include <set>

namespace {

using ProgressionContentTest = ContentTest;
using Equipments::EquipmentInfoData;

// Within a slot, or a family of potions that share their first effect, a higher id is never weaker.
TEST_F(ProgressionContentTest, EveryPieceHasAPictureAndEffectsAndIdsRiseWithStrength)
{
    const auto& settings = Settings<Equipments::EquipmentsService>();
    // Holds the last piece seen for each pair of slot and first effect. The pointers lead into the
    // settings, which outlive the map.
    std::map<std::pair<Equipments::EquipmentType, Effects::EffectType>, const EquipmentInfoData*> strongest;
    for (const auto* catalogue : {&settings.GameEquipments, &settings.GamePotions}) {
        for (const EquipmentInfoData& piece : *catalogue) {
            SCOPED_TRACE(piece.Name);
            EXPECT_NO_THROW(static_cast<void>(piece.SpriteId()));
            // An empty list must stop the test, as front() is called on it below.
            ASSERT_FALSE(piece.Effects.empty());
            EXPECT_EQ(piece.Type == Equipments::EquipmentType::Potion, catalogue == &settings.GamePotions);
            // A reference into the map, so that the assignment at the end of the loop stores the
            // piece there. A new key starts as a null pointer, and the first piece of its group is
            // compared with nothing.
            const EquipmentInfoData*& before = strongest[{piece.Type, piece.Effects.front().Type}];
            if (before) {
                // Pieces are compared in catalogue order, so the catalogue itself must list each
                // group by rising id. Equal strength or rarity is allowed, an equal id is not.
                EXPECT_GT(piece.Id, before->Id);
                EXPECT_GE(piece.Effects.front().Value, before->Effects.front().Value) << "after " << before->Name;
                EXPECT_GE(piece.Rarity, before->Rarity) << "after " << before->Name;
            }
            before = &piece;
        }
    }
    for (const auto& potion : settings.GamePotions)
        EXPECT_THAT(potion.TotalMinutes, testing::AllOf(testing::Gt(0), testing::Le(35'791))) << potion.Name;
}

TEST_F(ProgressionContentTest, EveryMissionCountsASignalThatHappensAndPaysEachTarget)
{
    const auto& settings = Settings<Achievements::AchievementService>();
    std::set<std::string> ids;
    for (const auto& mission : settings.Missions) {
        SCOPED_TRACE(mission.id);
        // insert reports false in second when the id was there already, which catches duplicates.
        EXPECT_TRUE(ids.insert(mission.id).second);
        EXPECT_TRUE(SignalBus::Knows(mission.signal)) << mission.signal;
        EXPECT_THAT(mission.signal, testing::Not(testing::HasSubstr("Broadcast")));
        // Three targets need at least three rewards; further rewards do no harm here.
        EXPECT_GE(mission.rewards.size(), mission.targets.size());
        EXPECT_TRUE(std::ranges::is_sorted(mission.targets));
        // Reads as an implication: an endless mission must reset in each target, while any other
        // may do either.
        EXPECT_TRUE(!mission.endless || mission.resetInEachTarget);
        EXPECT_TRUE(mission.targetDescriptionOverride.empty() ||
            mission.targetDescriptionOverride.size() == mission.targets.size());
    }
    // A copy, so that the fallback event can be added and pass through the same checks.
    auto events = settings.AchievementEventsData;
    events.push_back(settings.FallBackAchievementEventData);
    for (const auto& event : events) {
        // Mandatory missions fit into the event's total, and the total into the missions there
        // are, as with 2, 5 and 40. A negative total turns into a huge unsigned number, which
        // passes here but fails the next line.
        EXPECT_LE(event.MandatoryMissionsIds.size(), std::size_t(event.TotalMissions));
        EXPECT_LE(std::size_t(event.TotalMissions), ids.size());
        for (const std::string& id : event.MandatoryMissionsIds)
            EXPECT_TRUE(ids.contains(id)) << id;
        EXPECT_FALSE(event.ProgressBar.MilestonesData.empty());
    }
}

TEST_F(ProgressionContentTest, EverySkillNodeIsUnlockedByNodesOfTheTree)
{
    const auto& settings = Settings<SkillsTree::SkillsTreeService>();
    for (const auto& node : settings.skillsConfig) {
        EXPECT_GE(node.Capacity, 1) << node.Id;
        // The list holds ids of other nodes; one that leads nowhere could not be looked up in the
        // tree.
        for (const int blocker : node.BlockList)
            EXPECT_TRUE(settings.SkillById.Find(blocker)) << node.Id << " waits for " << blocker;
    }
}

// A tile that yields at once could be claimed every frame, and one that pays the player for building it is free money.
TEST_F(ProgressionContentTest, EveryFactoryTileCostsSomethingAndTakesTimeToYield)
{
    std::set<int> ids;
    for (const Factory::FactoryTileData& tile : Settings<Factory::FactoryService>().factoryItems) {
        SCOPED_TRACE(tile.Name);
        EXPECT_TRUE(ids.insert(tile.Id).second);
        EXPECT_NE(tile.SpriteId, GameSprite::None);
        EXPECT_GT(tile.TimeToCollect, 0);
        // A cost is written as a negative amount, so a price of 50 stands as -50, and 0 fails too.
        EXPECT_LT(tile.Price.amount, 0);
        EXPECT_GT(tile.Reward.amount, 0);
    }
    // Without this, an empty catalogue would pass, since the loop would check nothing.
    EXPECT_FALSE(ids.empty());
}

} // namespace
