/*
 * Checks how chests are opened, granted, revealed and explained. The tests write their own chests
 * into the service's configuration, then either ask for the contents, which grants nothing, or use
 * the chest as an item, which grants them and reports each one. Random draws, level tables and
 * chests inside chests meet in the same path, so a loop between chests has to be found before the
 * first grant.
 */
#include "items/ItemsTest.h"
#include "items/chests/ChestsService.h"
#include "items/eggs/CollectionService.h"
#include "playtest/Sight.h"
#include "ui/notifications/NotificationSignals.h"

#include <algorithm>

namespace {

using namespace Chests;
using testing::ElementsAre;
using testing::IsEmpty;

class ChestsTest : public ItemsTest {
protected:
    static ChestsService& Service() { return Get<ChestsService>(); }

    static void DefineFixed(std::string_view id, std::vector<ItemState> rewards)
    {
        Service().Configuration.Chests[id].Rewards = std::move(rewards);
    }
    static void DefineRandom(std::string_view id, std::vector<WeightItem> table)
    {
        Service().Configuration.RandomChests[id].Rewards = std::move(table);
    }

    // Counts the cards revealed so far. The popup must be open, since the result of the first
    // Find() is used unchecked.
    static std::size_t Cards()
    {
        return Runtime::Current().Root().Find("ChestOpenedPopUp")->Find("itemsContainer")->ChildCount();
    }

    const ItemState gold = Item(ItemType::Gold, 100);
    const ItemState gems = Item(ItemType::Gems, 1);
};

TEST_F(ChestsTest, AFixedChestDrawsInPlaceAndKeepsFixedChestsForTheGrant)
{
    const ItemState inner = Item(ItemType::Chest, 1, "inner");
    // The amount is cut to a whole number, so 2.9 opens the chest twice.
    const ItemState outer = Item(ItemType::Chest, 2.9, "outer");
    DefineRandom("gem", {{1, gems}});
    DefineFixed("inner", {gold});
    DefineFixed("outer", {Item(ItemType::RandomChest, 2, "gem"), inner});
    // Random chests are replaced by what they draw, while the fixed inner chest stays an item.
    EXPECT_THAT(Service().OpenChest(outer), ElementsAre(gems, gems, inner, gems, gems, inner));
    EXPECT_THAT(used, IsEmpty());

    outer.Use();
    // Contents are reported before the chest that held them: gold before inner, and outer at the
    // very end.
    EXPECT_THAT(used, ElementsAre(gems, gems, gold, inner, gems, gems, gold, inner, outer));
    Play("absent ChestOpenedPopUp");
}

TEST_F(ChestsTest, DrawsFollowTheWeights)
{
    DefineRandom("odds", {{1, gold}, {0, Item(ItemType::Energy, 1)}, {3, gems}});
    const auto drawn = Service().OpenRandomChest(Item(ItemType::RandomChest, 4000, "odds"));
    // One part in four of 4000 draws is 1000. The standard deviation is about 27, so a margin of
    // 100 hardly ever fails by chance.
    EXPECT_NEAR(std::ranges::count(drawn, gold), 1000, 100);
    // Gold and gems make up the full 4000, so the entry of weight zero was not drawn.
    EXPECT_EQ(std::ranges::count(drawn, gold) + std::ranges::count(drawn, gems), 4000);

    DefineRandom("empty", {{0, gold}});
    EXPECT_ANY_THROW(Item(ItemType::RandomChest, 1, "empty").Use());
}

TEST_F(ChestsTest, ALevelChestDrawsFromTheTableOfItsExperience)
{
    LevelChestData& chest = Service().Configuration.LevelChests["rising"];
    // The entry exists but has no tables yet, so there is nothing to draw from.
    EXPECT_ANY_THROW(Item(ItemType::LevelChest, 1, "rising").Use());

    chest.ExpPerLevel = {10, 30, 60};
    for (const int level : {0, 1, 2})
        chest.Rewards.push_back({{1, Item(ItemType::Gold, level)}});
    // A level starts exactly at its threshold: 9 is still level 0 and 10 is level 1. Past the last
    // table the level stays at 2, however much experience there is.
    for (const auto& [xp, level] : {std::pair(0, 0), {9, 0}, {10, 1}, {29, 1}, {30, 2}, {60, 2}, {999, 2}}) {
        Service().Data().ChestsXp.Set("rising", xp);
        EXPECT_THAT(Service().OpenLevelChest(1, JsonObject{{"id", "rising"}}), ElementsAre(Item(ItemType::Gold, level)))
            << xp;
    }
}

TEST_F(ChestsTest, AChestThatCanContainItselfFailsBeforeAnythingIsGranted)
{
    // The gold stands before the loop on purpose: a grant made along the way would show up in the
    // used items.
    DefineFixed("self", {gold, Item(ItemType::Chest, 1, "self")});
    DefineFixed("ping", {gold, Item(ItemType::RandomChest, 1, "pong")});
    DefineRandom("pong", {{1, Item(ItemType::Chest, 1, "ping")}});

    EXPECT_THROW(Item(ItemType::Chest, 1, "self").Use(), std::runtime_error);
    EXPECT_THROW(Item(ItemType::Chest, 1, "ping").Use(), std::runtime_error);
    EXPECT_THROW(Item(ItemType::RandomChest, 1, "pong").Use(), std::runtime_error);
    EXPECT_THAT(used, IsEmpty());
    Play("absent ChestOpenedPopUp");
}

TEST_F(ChestsTest, ShardsAreGrantedAtOnceAndRevealedAsFastAsThePlayerAsks)
{
    DefineRandom("shard", {{1, Item(ItemType::EggCard, 2, 7)}});
    Item(ItemType::RandomChest, 60, "shard").Use();
    // 60 draws of 2 shards each, all granted before the first card is seen.
    EXPECT_EQ(Get<Eggs::CollectionService>().Data().Eggs.At(7).State.shards, 120);

    game.Pass(1);
    EXPECT_EQ(Cards(), 2U);
    Play("tap speedButton");
    game.Pass(1);
    // The margins leave room for the timing of the frames. The first tap speeds the cards up, the
    // second more so, and the third closes the popup.
    EXPECT_NEAR(Cards(), 16, 3);
    Play("tap speedButton");
    game.Step(10);
    EXPECT_NEAR(Cards(), 29, 5);
    Play("tap speedButton\nabsent ChestOpenedPopUp");
}

TEST_F(ChestsTest, ACardShowsItsItemHalfwayAndShinesAboveEpic)
{
    using enum Items::Rarity;
    // None shines like Legendary, so it must not be treated as the lowest rarity.
    for (const auto& [rarity, shines] : {std::pair(Epic, false), {Legendary, true}, {None, true}}) {
        Service().ClaimChest({ItemState::CreateItem(ItemType::Gems, rarity, 5)}, GameSprite::FoxChest);
        Play("wait 0.45\nabsent itemImage\nwait 0.4\nexpect itemImage\nexpect itemText/\"Gems\"");
        EXPECT_EQ(!Playtest::FindVisible("effectsContainer").empty(), shines) << rarity;
        Play("tap speedButton");
    }
}

TEST_F(ChestsTest, ThePanelListsOddsAndLeadsIntoTheChestsWithin)
{
    LevelChestData chest;
    // The signal below asks for index 1, the second table: weights 1 and 3 put the gold at 75%.
    chest.Rewards = {{{1, gems}}, {{1, Item(ItemType::RandomChest, 1, "egg-common")}, {3, gold}}};
    SignalBus::Get<ShowLevelChestTooltipSignal>().Invoke({"Rising", chest, 1});
    // The button leads into the chest within, whose 20 entries at 5% need a larger panel. Going
    // back once closes everything.
    Play(R"(wait 0.3
        expect chestNameText/"Rising"
        expect "75%"
        tap chestInfoPop1To8/tooltipButton
        wait 0.3
        absent chestInfoPop1To8
        expect chestInfoPop17To20/"5%"#20
        back
        absent chestNameText)");

    // A fixed list has no odds, and none may be left over from the panel shown before.
    SignalBus::Get<ShowRewardsTooltipSignal>().Invoke({"Gift", GameSprite::HeartChest, {Item(ItemType::Gold, 2450)}});
    Play(R"(wait 0.3
        expect chestInfoPop1To8/"2.5A"
        absent "75%"
        tap chestInfoPop1To8/closeButton
        absent chestNameText)");
}

TEST(ChestOdds, GainDecimalsAsTheyShrink)
{
    const auto odds = [](std::initializer_list<int> weights) {
        std::vector<WeightItem> table;
        for (const int weight : weights)
            table.emplace_back().Weight = weight;
        return DescribeOdds(table);
    };
    EXPECT_THAT(odds({1, 2, 997}), ElementsAre("0.1%", "0.2%", "99.7%"));
    // 1 in 2000 needs two decimals to be seen. The other share, 99.95%, rounds up to 100%, so the
    // texts need not add up.
    EXPECT_THAT(odds({1, 1999}), ElementsAre("0.05%", "100%"));
    EXPECT_THAT(odds({1, 0, 99999}), ElementsAre("0.001%", "0%", "100%"));
    // With a total weight of zero there is no share to work out.
    EXPECT_ANY_THROW(odds({0, 0}));
}

} // namespace
