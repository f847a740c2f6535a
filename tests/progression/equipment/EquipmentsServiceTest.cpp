/*
 * Checks what a player can do with equipment: collect, wear, promote, drop and level pieces, and
 * drink potions. A piece is either in the bag or worn, and the tests follow its id from one list
 * to the other, order included. The first copy of a piece is the piece itself; Pieces counts the
 * spare ones after it. Ids are taken from the game's own catalogue, so the results also depend on
 * its types, rarities and prices.
 */
#include "progression/equipment/EquipmentsService.h"
#include "engine/widgets/Image.h"
#include "framework/time/WorldTimeService.h"
#include "items/ItemState.h"
#include "support/GameTest.h"
#include "ui/sprites/SpritesService.h"

namespace Equipments {
namespace {

// A new player at home, with an empty bag of 60.
class EquipmentsServiceTest : public GameTest {
protected:
    void SetUp() override { EnterHome(); }

    static EquipmentsService& Service() { return Get<EquipmentsService>(); }
    static EquipmentsNamespace& Data() { return Service().Data(); }

    // Goes through the item's own use, as a reward does, instead of writing to the bag.
    static void Grant(int id, int amount = 1)
    {
        Items::ItemState::CreateItem(Items::ItemType::Equipment, amount).AddMetadata({{"id", id}}).Use();
    }

    static std::vector<int> IdsOf(const std::vector<EquipmentInfoData>& pieces)
    {
        std::vector<int> ids;
        for (const EquipmentInfoData& piece : pieces)
            ids.push_back(piece.Id);
        return ids;
    }
};

// Levels above the first add half a percent of the first effect each, and stars a tenth each.
TEST(EquipmentExtraEffectTest, LevelsAndStarsAddToTheFirstEffect)
{
    struct Case {
        int level;
        int stars;
        double value;
        std::optional<double> extra;
    };
    // Level 5 with 2 stars on a value of 10 gives 10 * (4 * 0.005 + 2 * 0.1) = 2.2. Level 1
    // without stars has no extra effect, while level 0 has one of 0 and doesn't go below it.
    const Case cases[] = {
        {5, 2, 10, 2.2},
        {1, 0, 10, std::nullopt},
        {0, 0, 10, 0.0},
        {1, 3, 10, 3.0},
        {21, 0, 100, 10.0},
    };
    for (const Case& c : cases) {
        EquipmentInfoData piece;
        piece.Level = c.level;
        piece.Stars = c.stars;
        // The second effect is large and of another rarity, so it would show at once if it were
        // counted.
        piece.Effects = {{.Type = Effects::EffectType{}, .Rarity = Items::Rarity::Epic, .Value = c.value},
            {.Type = Effects::EffectType{}, .Rarity = Items::Rarity::Common, .Value = 1000}};
        const auto extra = piece.GetExtraEffect();
        ASSERT_EQ(extra.has_value(), c.extra.has_value()) << "level " << c.level << ", stars " << c.stars;
        if (extra) {
            EXPECT_NEAR(extra->Value, *c.extra, 1e-9) << "level " << c.level << ", stars " << c.stars;
            EXPECT_EQ(extra->Rarity, Items::Rarity::Epic);
        }
    }
}

TEST_F(EquipmentsServiceTest, CopiesOfOnePieceShareARecordAndAFullBagTakesNoNewOne)
{
    Grant(103, 1);
    Grant(103, 3);
    ASSERT_EQ(IdsOf(Data().InventoryEquipments), std::vector{103});
    // One copy and then three make four: the piece and 3 spares.
    EXPECT_EQ(Data().InventoryEquipments[0].Pieces, 3);

    // Fills the bag to its size with copies of the record, so that a new id finds no room.
    Data().InventoryEquipments.resize(std::size_t(Data().BagSize()), Data().InventoryEquipments[0]);
    EXPECT_FALSE(Data().AddItem(Service().Configuration.GetEntry(104), 1));
    EXPECT_TRUE(Data().AddItem(Service().Configuration.GetEntry(103), 1)) << "An owned piece still takes copies.";
}

TEST_F(EquipmentsServiceTest, EquippingSwapsThePieceOfTheSameType)
{
    Grant(103);
    Grant(114);
    // Both are of one type, so wearing 114 sends 103 back to the bag.
    Service().Equip(103);
    Service().Equip(114);
    EXPECT_EQ(IdsOf(Data().EquippedItems), std::vector{114});
    EXPECT_EQ(IdsOf(Data().InventoryEquipments), std::vector{103});

    Data().InventoryEquipments.resize(std::size_t(Data().BagSize()), Data().InventoryEquipments[0]);
    EXPECT_FALSE(Service().Remove(114)) << "The bag is full.";
    EXPECT_EQ(IdsOf(Data().EquippedItems), std::vector{114});
}

TEST_F(EquipmentsServiceTest, AutoEquipTakesTheHighestIdOfEachType)
{
    // 112, 107 and 103 share a type and 201 has another. 1001 is a potion and stays in the bag,
    // and 103, worn until then, goes to its end.
    for (const int id : {112, 103, 201, 1001, 107})
        Grant(id);
    Service().Equip(103);
    Service().AutoEquip();
    EXPECT_EQ(IdsOf(Data().EquippedItems), (std::vector{112, 201}));
    EXPECT_EQ(IdsOf(Data().InventoryEquipments), (std::vector{1001, 107, 103}));
}

TEST_F(EquipmentsServiceTest, DropAllKeepsThePotions)
{
    for (const int id : {1001, 103, 114, 1011})
        Grant(id);
    const int fragments = Data().Fragments();
    const auto& settings = Service().Configuration;
    // Of the four, the two potions count for nothing, which leaves one common and one rare piece.
    // The amount announced must be the amount paid.
    const int expected = settings.FragmentsFor(Items::Rarity::Common) + settings.FragmentsFor(Items::Rarity::Rare);
    EXPECT_EQ(Service().GetDropAllFragments(), expected);
    Service().DropAll();
    EXPECT_EQ(Data().Fragments(), fragments + expected);
    EXPECT_EQ(IdsOf(Data().InventoryEquipments), (std::vector{1001, 1011}));
}

TEST_F(EquipmentsServiceTest, APromotionNeedsTheCopiesAndThePrice)
{
    Grant(114, 1);
    EXPECT_FALSE(Service().Promote(114)) << "No spare copy yet.";
    Grant(114, 1);
    EXPECT_FALSE(Service().Promote(114)) << "No fragments yet.";
    // The 20 fragments are exactly the price of the first star, and the promotion uses up the
    // spare copy too.
    Items::ItemState::CreateItem(Items::ItemType::Fragment, 20).Use();
    ASSERT_TRUE(Service().Promote(114));
    const EquipmentInfoData& sword = *Service().Find(114);
    EXPECT_EQ(sword.Stars, 1);
    EXPECT_EQ(sword.Pieces, 0);
    EXPECT_EQ(Data().Fragments(), 0);
}

TEST_F(EquipmentsServiceTest, APotionOfAKindThatRunsIsRefusedAndTheLastOneLeavesTheBag)
{
    Grant(1001, 2);
    Grant(1011);
    ASSERT_TRUE(Service().UsePotion(1001));
    // The last potion still has its record, with no spares; using that one as well removes the
    // record.
    EXPECT_EQ(Service().Find(1001)->Pieces, 0);
    EXPECT_FALSE(Service().UsePotion(1011)) << "Its first effect is damage too.";
    // Ends the running potion by hand, as one of the same kind would be refused while it lasts.
    Data().ActivePotions.clear();
    ASSERT_TRUE(Service().UsePotion(1001));
    EXPECT_EQ(Service().Find(1001), nullptr);
    EXPECT_EQ(Data().ActivePotions.size(), 1);
}

TEST_F(EquipmentsServiceTest, APotionRunsToTheMillisecondOfItsEnd)
{
    Grant(1001);
    const std::int64_t now = Get<WorldTimeService>().GetServerTimestamp();
    ASSERT_TRUE(Service().UsePotion(1001));
    const std::int64_t end = Data().ActivePotions.at(0).ExpiredTime;
    EXPECT_EQ(end, now + std::int64_t(Data().ActivePotions[0].PotionData.TotalMinutes) * 60'000);

    // At the exact end the potion still counts; one millisecond later it is gone.
    Service().Tick(end);
    EXPECT_EQ(Data().ActivePotions.size(), 1);
    Service().Tick(end + 1);
    EXPECT_TRUE(Data().ActivePotions.empty());
}

TEST_F(EquipmentsServiceTest, AnOwnedIdThatTheCatalogueLostIsKeptAsSaved)
{
    Grant(103);
    // The lost piece comes first, so the second shows that loading goes on past it and takes the
    // name from the catalogue again.
    Data().InventoryEquipments[0].Id = 99999;
    Data().InventoryEquipments[0].Name = "Lost Blade";
    Data().InventoryEquipments.push_back(Service().Configuration.GetEntry(114));
    Data().InventoryEquipments.back().Name = "Renamed";
    Play("restart\ninclude common/home.inc");
    EXPECT_EQ(Data().InventoryEquipments.at(0).Name, "Lost Blade");
    EXPECT_EQ(Data().InventoryEquipments.at(1).Name, "Thornpiercer") << "Later records are still brought up to date.";
}

TEST_F(EquipmentsServiceTest, ExperienceRaisesTheLevelOnThePlayersCurve)
{
    EquipmentInfoData sword = Service().Configuration.GetEntry(114);
    // Level 1 asks for 100 and level 2 for 282, so one call climbs two levels and leaves 5.
    sword.Exp = 100 + 282 + 5;
    EXPECT_TRUE(sword.TryLevelUp());
    EXPECT_EQ(sword.Level, 3);
    EXPECT_EQ(sword.Exp, 5);
    EXPECT_FALSE(sword.TryLevelUp());

    // Level 0 asks for nothing, so a piece there goes on to level 1 and climbs from it as any other does.
    sword.Level = 0;
    sword.Exp = 5;
    EXPECT_TRUE(sword.TryLevelUp());
    EXPECT_EQ(sword.Level, 1);
    EXPECT_EQ(sword.Exp, 5);
    sword.Level = 0;
    sword.Exp = 100 + 282 + 5;
    EXPECT_TRUE(sword.TryLevelUp());
    EXPECT_EQ(sword.Level, 3);
    EXPECT_EQ(sword.Exp, 5);
}

TEST_F(EquipmentsServiceTest, TheHeaderShowsTheBadgeThatIsWornAfterASwap)
{
    Play("include common/seen-features.inc\nset /LevelNamespace/Level 7\ntap EquipmentTab\nuntil EquipmentPage");
    const auto shown = [this] {
        return dynamic_cast<const Image&>(*game.GetRuntime().Root().Find("badgeImage")).GetSprite();
    };
    Grant(801);
    Grant(802);
    Service().Equip(801);
    // Gives the header a moment to follow the change before its image is read.
    game.Step(2);
    const Sprite first = shown();
    Service().Equip(802);
    game.Step(2);
    EXPECT_NE(shown(), first);
    // A changed image could still be the wrong one, so it is also compared with the sprite of the
    // badge worn.
    EXPECT_EQ(shown(), SpritesService::GetSprite(Data().EquippedItems.at(0).SpriteId()));
    // Leaving the page and coming back must not bring the earlier badge back.
    Play("tap StageTab\ntap EquipmentTab\nuntil EquipmentPage");
    EXPECT_EQ(shown(), SpritesService::GetSprite(Data().EquippedItems.at(0).SpriteId()));
}

} // namespace
} // namespace Equipments
