/*
 * Checks how tickets become levels, when free and gold rewards can be claimed, and how one season
 * gives way to the next. A small table of tiers and durations replaces the shipped one, so that
 * the sums can be followed by hand. Time is passed to Tick as a timestamp, which lets a test stand
 * exactly on the end of a season.
 */
#include "events/promotions/PromotionsNamespace.h"
#include "events/seasonpass/SeasonPassService.h"
#include "items/ItemsTest.h"
#include "player/liveops/LiveOpsNamespace.h"

namespace {

using SeasonPass::SeasonPassService;
using SeasonPass::SeasonPassTileInfo;

// Three tiers of 10, 0 and 5 tickets, in seasons of 2 days, then of 1.
class SeasonPassTest : public ItemsTest {
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        auto& settings = Pass().Configuration;
        // Only the first season has a duration of its own; the second falls back to one day.
        settings.seasonsDuration = {2};
        settings.fallbackSeasonDuration = 1;
        settings.seasonPassProgressInfo = {{1, 10, Item(ItemType::Gold, 1), Item(ItemType::Gems, 1)},
            {2, 0, Item(ItemType::Gold, 2), Item(ItemType::Gems, 2)},
            {3, 5, Item(ItemType::Gold, 3), Item(ItemType::Gems, 3)}};
    }

    static SeasonPassService& Pass() { return Get<SeasonPassService>(); }
    static SeasonPass::SeasonPassNamespace& Data() { return Pass().Data(); }
    static auto& Clocks() { return Player().GetNamespace<LiveOpsNamespace>().ActivatedLocalEventsTimestamp; }
    // Levels count from 1 and the list from 0; at() throws for a level outside the table.
    static const SeasonPassTileInfo& Tier(int level)
    {
        return Pass().Configuration.seasonPassProgressInfo.at(level - 1);
    }
};

TEST_F(SeasonPassTest, TicketsCompleteAsManyTiersAsTheyPayFor)
{
    Data().SetLevel(0);
    Data().SetTickets(0);
    Item(ItemType::SeasonPassTicket, 9).Use();
    EXPECT_EQ(Data().Level(), 0);
    Item(ItemType::SeasonPassTicket, 18).Use();
    EXPECT_EQ(Data().Level(), 3);
    // The 9 tickets kept from before and these 18 make 27, and the three tiers take 10 + 0 + 5,
    // leaving 12.
    EXPECT_EQ(Data().Tickets(), 12);
    Item(ItemType::SeasonPassTicket, 4).Use();
    EXPECT_EQ(Data().Level(), 3);
    // With no tier left to pay for, tickets just add up.
    EXPECT_EQ(Data().Tickets(), 16);
}

TEST_F(SeasonPassTest, GoldRewardsWaitForTheGoldPassAndEachRewardGoesOnce)
{
    Data().SetLevel(1);
    Data().GoldPassEnable = false;
    EXPECT_TRUE(Pass().Claim(Tier(1), false));
    EXPECT_FALSE(Pass().Claim(Tier(1), false));
    // The gold reward of a reached tier is refused without the pass, and the next tier is refused
    // for its level.
    EXPECT_FALSE(Pass().Claim(Tier(1), true));
    EXPECT_FALSE(Pass().Claim(Tier(2), false));
    EXPECT_FALSE(Pass().IsAnyAvailableToCollect());

    Item(ItemType::SeasonPassPremium, 1).Use();
    EXPECT_TRUE(Pass().IsAnyAvailableToCollect());
    EXPECT_TRUE(Pass().Claim(Tier(1), true));
    EXPECT_EQ(Held(ItemType::Gold), 101);
    EXPECT_EQ(Held(ItemType::Gems), 51);
    EXPECT_FALSE(Pass().IsAnyAvailableToCollect());
}

TEST_F(SeasonPassTest, ASeasonEndsOnlyAfterItsLastMillisecond)
{
    Data().SetSeason(1);
    Data().SetLevel(3);
    Data().GoldPassEnable = true;
    Data().FreeRewardsClaimed = {1, 2};
    Player().GetNamespace<Promotions::PromotionsNamespace>().AddPurchasedProductToRecord({"season_pass_premium", 1});
    // Without a stored end, the first Tick starts the season's clock.
    Clocks().Erase("season_pass_1");

    const std::int64_t start = 1'000'000'000'000;
    Pass().Tick(start);
    const std::int64_t end = Clocks().GetOr("season_pass_1");
    EXPECT_EQ(end, start + 2 * 86'400'000);
    // At the stored end itself the season still runs; one millisecond later it is over.
    Pass().Tick(end);
    EXPECT_EQ(Data().Season(), 1);

    Pass().Tick(end + 1);
    EXPECT_EQ(Data().Season(), 2);
    // A new season begins at level 1, so its first free reward can be collected at once, as
    // checked below.
    EXPECT_EQ(Data().Level(), 1);
    EXPECT_EQ(Data().Tickets(), 0);
    EXPECT_FALSE(Data().GoldPassEnable);
    EXPECT_TRUE(Data().FreeRewardsClaimed.empty());
    // The record of the pass goes with its season.
    EXPECT_TRUE(Player().GetNamespace<Promotions::PromotionsNamespace>().PurchasedProducts.empty());
    EXPECT_TRUE(Pass().IsAvailableToCollect(Tier(1), false));

    // The next season starts when it is first seen, and is one beyond the list of durations.
    Pass().Tick(end + 500);
    EXPECT_EQ(Clocks().GetOr("season_pass_2"), end + 500 + 86'400'000);
}

} // namespace
