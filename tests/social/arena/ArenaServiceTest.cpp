/*
 * Tests the arena from its bare rules up to whole visits. The draw of an opponent's rank and the
 * price of a fight are called directly with small numbers and need no game. The other tests run in
 * a started game at the home screen: they set configuration or player data, open the arena or a
 * pop-up, drive the screen by script and compare the ticket count and the texts shown.
 */
#include "social/arena/ArenaService.h"

#include "framework/time/WorldTimeSignals.h"
#include "player/worlds/PlayerMetadata.h"
#include "social/arena/view/ArenaBattleMatchPopUp.h"
#include "support/GameTest.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopUpService.h"

#include <set>

namespace Arena {
namespace {

using Items::ItemState;
using Items::ItemType;

// Every rank that the draw can give.
std::set<int> Drawable(int myRank, int players, int below, int above, std::set<int> unfightable = {})
{
    // The random source is replaced by a counter clamped to the bounds the draw offers, so the
    // loop walks through the choices instead of sampling them. Picks outside the bounds repeat an
    // end of the range, and the set drops the duplicates.
    std::set<int> ranks;
    for (int pick = 0; pick < players; ++pick) {
        const std::optional<int> rank = DrawOpponentRank(
            myRank, players, below, above, [&](int rank) { return !unfightable.contains(rank); },
            [pick](int min, int max) { return std::clamp(pick, min, max); });
        if (rank)
            ranks.insert(*rank);
    }
    return ranks;
}

TEST(ArenaDrawTest, OpponentsComeFromTheWindowAroundTheOwnRank)
{
    // The third argument reaches towards rank 1 and the fourth away from it. Nobody stands before
    // rank 1, so only the three ranks after it remain: 2, 3 and 4. The own rank is left out.
    EXPECT_EQ(Drawable(1, 10, 5, 3), (std::set{2, 3, 4}));
    EXPECT_EQ(Drawable(10, 10, 2, 2), (std::set{8, 9}));
    EXPECT_EQ(Drawable(5, 10, 1, 1), (std::set{4, 6}));
    EXPECT_EQ(Drawable(5, 10, 1, 1, {4}), (std::set{6})) << "a player without a summary can't be fought";
}

TEST(ArenaDrawTest, AWindowOfNobodyButThePlayerEndsTheDraw)
{
    EXPECT_TRUE(Drawable(1, 1, 5, 5).empty()) << "alone in the ranking";
    EXPECT_TRUE(Drawable(4, 10, 0, 0).empty()) << "ranges of 0";
    // Both neighbours are in the window but neither can be fought, so the draw must give up rather
    // than keep looking.
    EXPECT_TRUE(Drawable(4, 10, 1, 1, {3, 5}).empty());
}

TEST(ArenaPriceTest, ATicketWhileThereIsOneAndThenTheDaysPrices)
{
    const std::vector<ItemState> prices{ItemState::CreateItem(ItemType::Gems, 20),
        ItemState::CreateItem(ItemType::Gems, 40), ItemState::CreateItem(ItemType::Gems, 80)};
    ArenaNamespace data;
    data.Tickets = 3;
    data.DailyOutOfTicketsCount = 2;
    // A ticket goes first, even with two purchases already counted today.
    EXPECT_EQ(BattlePrice(data, prices).Type, ItemType::ArenaTicket);
    EXPECT_EQ(BattlePrice(data, prices).Amount(), 1);

    data.Tickets = 0;
    // The count of the day's purchases is the index into the prices, held at the last one: 1 gives
    // 40, and 5 gives 80 as 2 does.
    for (const auto& [bought, price] : std::vector<std::pair<int, double>>{{0, 20}, {1, 40}, {2, 80}, {5, 80}}) {
        data.DailyOutOfTicketsCount = bought;
        EXPECT_EQ(BattlePrice(data, prices).Amount(), price) << bought;
    }
    // Tickets are still 0 here, so the empty list has to be read, and that throws.
    EXPECT_THROW(BattlePrice(data, {}), std::out_of_range);
}

struct ArenaServiceTest : GameTest {
    ArenaServiceTest() = default;
    explicit ArenaServiceTest(Base::DateTime time) : GameTest(StartingAt(time)) {}

    // Static because the constructor calls it for the base's argument, before the object exists.
    static Playtest::PlayOptions StartingAt(Base::DateTime time)
    {
        Playtest::PlayOptions options;
        options.platform.startUnixMilliseconds = time.ToUnixMilliseconds();
        return options;
    }

    void SetUp() override
    {
        EnterHome();
        Play("include common/seen-features.inc\nset /LevelNamespace/Level 5\nwait 0.2");
    }

    static ArenaService& Service() { return Get<ArenaService>(); }
};

TEST_F(ArenaServiceTest, AFightWithoutAnOpponentCostsNothing)
{
    // Both ranges at 0 leave only the own rank in the window, so the draw finds nobody.
    Service().Configuration.minimumBattleRankingRange = 0;
    Service().Configuration.maximumBattleRankingRange = 0;
    Service().OpenArena();
    Play("until ArenaView/currentPlayerTile 10\nwait 1.2");
    const int tickets = Service().Data().Tickets;
    ASSERT_GT(tickets, 0);
    Play("tap battleButton");
    Play("until \"No matching players found!\" 2");
    EXPECT_EQ(Service().Data().Tickets, tickets);

    Service().Configuration.maximumBattleRankingRange = 5;
    Service().Configuration.minimumBattleRankingRange = 5;
    Play("tap battleButton\nuntil summonButton 10");
    EXPECT_EQ(Service().Data().Tickets, tickets - 1) << "the draw found one";
}

TEST_F(ArenaServiceTest, AnEntryThatFailsGivesTheTicketBack)
{
    Service().OpenArena();
    Play("until ArenaView/currentPlayerTile 10\nwait 1.2");
    const int tickets = Service().Data().Tickets;
    ASSERT_GT(tickets, 0);
    // Without an egg of its own the player can't be put on the board.
    Play("allow-errors\nset /CollectionNamespace/EggSlots []\nset /CollectionNamespace/Eggs {}\ntap battleButton\nwait "
         "3");
    EXPECT_EQ(Service().Data().Tickets, tickets);
}

TEST_F(ArenaServiceTest, AnArenaThatCannotBeBuiltTakesThePlayerHome)
{
    Service().Data().Tickets = 0;
    // With neither a ticket nor a price BattlePrice throws, so the arena can't finish opening.
    Service().Configuration.OutOfTicketsPrices.clear();
    Service().OpenArena();
    Play("wait 2.5\nabsent ArenaView/currentPlayerTile\nexpect featureIconsMenuButton\nabsent TransitionScreenView");
    Play("tap featureIconsMenuButton\nexpect ArenaBadge");
}

TEST_F(ArenaServiceTest, APriceWithoutTicketsReadsInWholeGems)
{
    // What a fight spends is the price negated, and its text is that amount's magnitude, never shortened.
    Service().Data().Tickets = 0;
    Service().Configuration.OutOfTicketsPrices = {ItemState::CreateItem(ItemType::Gems, 1250)};
    Service().OpenArena();
    Play("until ArenaView/currentPlayerTile 10\nwait 1.2\nexpect battlePriceText/\"1250\"\nabsent \"1.25A\"");
}

TEST_F(ArenaServiceTest, TheVersusCardStaysItsFourSecondsAndThenUntilTheEggsAreThere)
{
    auto enemy = std::make_shared<PlayerMetadata>();
    // Tags in a player's name must appear as typed, not act as markup.
    enemy->name = "<b>Nugget</b>";
    enemy->progress = 120;
    enemy->level = 50;
    Get<PopUpService>().Open<ArenaBattleMatchPopUp>(ArenaBattleMatchPopUpArgs{enemy, enemy});
    Play("until ArenaBattleMatchPopUp\nwait 1\nexpect enemyCard/\"<b>Nugget</b>\"\nexpect enemyCard/\"Stage 120\"\n"
         "expect enemyCard/\"Lv. 50\"\nexpect \"Loading Battle..\"");
    auto& popUp = dynamic_cast<ArenaBattleMatchPopUp&>(*game.GetRuntime().Root().Find("ArenaBattleMatchPopUp"));
    // The eggs are reported ready after about one second. The card must still stand two seconds
    // later, at about three, and be gone within two more, so early eggs don't cut its time short.
    popUp.SetPlayerEggsInfoAvailable();
    Play("wait 2\nexpect ArenaBattleMatchPopUp\ngone ArenaBattleMatchPopUp 2");
}

TEST_F(ArenaServiceTest, TheRewardsPopUpShowsTheTableItIsGiven)
{
    Get<PopUpService>().Open<ArenaRewardsPopUp>(
        ArenaRewardsPopUpArgs{[] { return kit::Body("Rank 1: 400 gems").Named("rewardsTable"); }});
    Play("until ArenaRewardsPopUp\nexpect tableContainer/rewardsTable/\"Rank 1: 400 gems\"\ntap closeButton\n"
         "gone ArenaRewardsPopUp");
}

// Monday 00:30 UTC, within the hour that the shipped arena stays closed after its week.
struct ClosedArenaTest : ArenaServiceTest {
    ClosedArenaTest() : ArenaServiceTest(Base::DateTime(2025, 6, 2, 0, 30)) {}
};

TEST_F(ClosedArenaTest, TheArenaIsClosedAfterItsWeekAndOpensAgain)
{
    Play("wait 0.2");
    EXPECT_TRUE(Service().IsInCooldown());
    Service().OpenArena();
    Play("until \"Arena is not available.\" 2\nabsent ArenaView/currentPlayerTile");
    // 1800 seconds lead from 00:30 to 01:00, the end of the closed hour.
    Play("skip 1800\nwait 0.5");
    EXPECT_FALSE(Service().IsInCooldown());
    Service().OpenArena();
    Play("until ArenaView/currentPlayerTile 10");
}

TEST_F(ArenaServiceTest, ADayChangeRefillsTheTicketsAndTheDaysPrices)
{
    ArenaNamespace& data = Service().Data();
    data.Tickets = 1;
    data.MaxTickets = 5;
    data.DailyOutOfTicketsCount = 3;
    SignalBus::Get<DayMoveOnSignal>().Invoke({});
    EXPECT_EQ(data.Tickets, 5);
    EXPECT_EQ(data.DailyOutOfTicketsCount, 0);
    // The refill only raises the count: 1 became 5, but 9 is already above the maximum of 5.
    data.Tickets = 9;
    SignalBus::Get<DayMoveOnSignal>().Invoke({});
    EXPECT_EQ(data.Tickets, 9) << "more than the refill stays";
}

} // namespace
} // namespace Arena
