/*
 * Checks spending skill points on nodes and buying them back with a reset. The tests set the
 * points directly, ask for levels through Upgrade and then compare node levels, points left and
 * gems.
 */
#include "progression/skillstree/SkillsTreeService.h"

#include "items/ItemsTest.h"

namespace SkillsTree {
namespace {

class SkillsTreeServiceTest : public ItemsTest {
protected:
    static SkillsTreeService& Service() { return Get<SkillsTreeService>(); }
    static SkillsTreeNamespace& Data() { return Service().Data(); }
    static const SkillNodeConfigData& Node(int id) { return Service().GetSkillConfig(id); }

    // A refused upgrade is passed over silently, so a test may ask for more levels than it expects
    // to get.
    static void Upgrade(int id, int times)
    {
        for (int i = 0; i < times; ++i)
            Service().UpgradeSkill(Node(id));
    }
};

TEST_F(SkillsTreeServiceTest, ALevelTakesAPointAndANodeWaitsForItsBlockersToBeFull)
{
    // Four points are just enough to fill node 1 with three levels and give node 2 one; the
    // refused upgrades cost nothing.
    Data().SetSkillPoints(4);
    Upgrade(2, 1);
    EXPECT_EQ(Data().LevelOf(2), 0) << "node 1 is not full yet";

    Upgrade(1, Node(1).Capacity - 1);
    EXPECT_TRUE(Service().IsLocked(Node(2)));
    Upgrade(1, 2);
    EXPECT_EQ(Data().LevelOf(1), Node(1).Capacity) << "a full node takes no more";
    EXPECT_FALSE(Service().IsLocked(Node(2)));

    Upgrade(2, 2);
    EXPECT_EQ(Data().LevelOf(2), 1) << "the last point went to node 2";
    EXPECT_EQ(Data().SkillPoints(), 0);
}

TEST_F(SkillsTreeServiceTest, AResetThatCannotBePaidGivesNothingBack)
{
    Data().SetSkillPoints(2);
    Upgrade(1, 2);
    const double price = -Service().Configuration.resetTreePrice.amount;
    // The configured price is negative, hence the sign change above. This leaves the player one
    // gem short of it, whatever was held before.
    Item(ItemType::Gems, price - 1 - Held(ItemType::Gems)).Use();

    Service().ResetTree();
    EXPECT_EQ(Data().LevelOf(1), 2);
    EXPECT_EQ(Data().SkillPoints(), 0);

    Item(ItemType::Gems, 1).Use();
    Service().ResetTree();
    EXPECT_EQ(Data().LevelOf(1), 0);
    EXPECT_EQ(Data().SkillPoints(), 2);
    EXPECT_EQ(Held(ItemType::Gems), 0);
}

} // namespace
} // namespace SkillsTree
