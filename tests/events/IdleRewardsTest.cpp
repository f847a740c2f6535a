/*
 * Checks what a player earns while away: how much time counts, what that time is worth, and how a
 * claim pays it out and starts the time again. Tests move the last claim with ClaimedAgo, ask the
 * service for seconds and rewards, and claim through a signal whose flag selects the double claim.
 * The last test checks how the settings read the minutes of an extra.
 */
#include "events/idlerewards/IdleRewardsService.h"
#include "events/idlerewards/IdleRewardsSignals.h"
#include "framework/time/WorldTimeService.h"
#include "items/ItemsTest.h"
#include "progression/levels/LevelsService.h"

namespace {

using IdleRewards::IdleRewardsService;

// In milliseconds, like the claim timestamps. The service counts rewards and caps in seconds,
// hence the factors of 3600 beside it.
constexpr std::int64_t Hour = 3'600'000;

// An eight-hour cap, and one key for every hour.
class IdleRewardsTest : public ItemsTest {
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        Service().Configuration.maxIdleRewardsDuration = 8 * 3600;
        // Only the key says how many minutes it needs; the ticket is left without, to show that it
        // is never paid.
        Service().Configuration.extraRewards = {Item(ItemType::TreasureKey, 1).AddMetadata({{"minutesRequire", 60}}),
            Item(ItemType::WorldBossTicket, 1)};
        // The extra time would be added to the cap, so it starts at zero to keep the cap at
        // exactly eight hours.
        Service().Data().ExtraMaxSecondsForIdleRewards = 0;
    }

    static IdleRewardsService& Service() { return Get<IdleRewardsService>(); }
    static std::int64_t Now() { return Get<WorldTimeService>().GetServerTimestamp(); }
    // A negative argument puts the last claim in the future.
    static void ClaimedAgo(std::int64_t milliseconds)
    {
        Service().Data().LastIdleRewardsClaimedTimestamp = Now() - milliseconds;
    }

    // An empty result means that the type isn't in the list, which differs from an entry with an
    // amount of 0. Only the first entry of the type is read.
    static std::optional<double> AmountOf(const std::vector<ItemState>& rewards, ItemType type)
    {
        for (const ItemState& reward : rewards)
            if (reward.Type == type)
                return reward.amount;
        return std::nullopt;
    }
};

TEST_F(IdleRewardsTest, AccrualStaysBetweenNothingAndTheCap)
{
    // A claim time of 0 lies so far back that the whole cap has been earned.
    Service().Data().LastIdleRewardsClaimedTimestamp = 0;
    EXPECT_EQ(Service().GetTotalSeconds(), 8 * 3600);
    for (const auto& [ago, seconds] : {std::pair{2 * Hour, 2 * 3600}, {10 * Hour, 8 * 3600}, {8 * Hour, 8 * 3600},
             {0, 0}, {-Hour, 0}, {-1000 * Hour, 0}}) {
        ClaimedAgo(ago);
        EXPECT_EQ(Service().GetTotalSeconds(), seconds) << ago;
    }
    // The VIP level lengthens the cap.
    Service().Data().ExtraMaxSecondsForIdleRewards = 3600;
    ClaimedAgo(10 * Hour);
    // Of the ten hours, the cap of 8 + 1 lets nine count.
    EXPECT_EQ(Service().GetTotalSeconds(), 9 * 3600);
    EXPECT_EQ(Service().GetLeftSecondsToMaxDuration(), 0);
}

TEST_F(IdleRewardsTest, AClaimTimeAheadOfTheClockTakesNothingAway)
{
    ClaimedAgo(-5 * Hour);
    const double gold = Held(ItemType::Gold);
    const std::vector<ItemState> rewards = Service().GetRewards(Service().GetTotalSeconds());
    // An empty optional never equals 0, so this also requires the gold entry to be in the list.
    EXPECT_EQ(AmountOf(rewards, ItemType::Gold), 0);
    EXPECT_EQ(AmountOf(rewards, ItemType::Exp), 0);
    SignalBus::Get<IdleRewards::ClaimIdleRewardsSignal>().Invoke({false});
    EXPECT_EQ(Held(ItemType::Gold), gold);
    EXPECT_EQ(Get<Levels::LevelsService>().Data().Exp(), 0);
}

TEST_F(IdleRewardsTest, ExtrasComeByTheMinuteFromTheFirstWholeOne)
{
    for (const auto& [minutes, keys] : {std::pair{59, std::optional<double>()}, {60, 1.0}, {90, 1.5}, {8 * 60, 8.0}}) {
        const std::vector<ItemState> rewards = Service().GetRewards(minutes * 60);
        // Beyond the first hour the share isn't rounded: 90 / 60 gives 1.5 keys. At 59 minutes
        // there is no entry at all, rather than a fraction.
        EXPECT_EQ(AmountOf(rewards, ItemType::TreasureKey), keys) << minutes;
        EXPECT_TRUE(AmountOf(rewards, ItemType::Gold) && AmountOf(rewards, ItemType::Exp)) << minutes;
        // Without minutes of its own, an extra is never earned.
        EXPECT_FALSE(AmountOf(rewards, ItemType::WorldBossTicket)) << minutes;
    }
}

TEST_F(IdleRewardsTest, ADoubleClaimDoublesEverythingAndRestartsTheTime)
{
    ClaimedAgo(3 * Hour);
    // Worked out before the claim, because the claim sets the elapsed time back to zero.
    const std::vector<ItemState> rewards = Service().GetRewards(3 * 3600);
    const double gold = Held(ItemType::Gold);
    SignalBus::Get<IdleRewards::ClaimIdleRewardsSignal>().Invoke({true});

    EXPECT_EQ(Held(ItemType::Gold), gold + 2 * *AmountOf(rewards, ItemType::Gold));
    // Three hours at one key each, doubled.
    EXPECT_EQ(Held(ItemType::TreasureKey), 6);
    EXPECT_EQ(Service().GetTotalSeconds(), 0);
    EXPECT_THAT(Reported("idle_rewards_claimed", "is_double"), testing::ElementsAre(true));

    // What was paid is paid once.
    SignalBus::Get<IdleRewards::ClaimIdleRewardsSignal>().Invoke({false});
    EXPECT_EQ(Held(ItemType::TreasureKey), 6);
}

TEST_F(IdleRewardsTest, TheDoubleClaimWaitsForPremiumMembership)
{
    Service().Configuration.badgeData.Condition.reset();
    ClaimedAgo(2 * Hour);
    Service().OnBadgeClicked();
    Play(R"(until IdleRewardsPopUp
        tap claimX2Button
        until PremiumPurchasePopUp
        tap PremiumPurchasePopUp/closeButton
        until IdleRewardsPopUp)");
    // Two keys were waiting. Closing the premium offer without buying leads back to the rewards
    // and pays none of them.
    EXPECT_EQ(Held(ItemType::TreasureKey), 0);
}

} // namespace

namespace {

TEST(IdleRewardsConfigurationTest, MinutesAreWholeNumbersAboveNothing)
{
    // 0 stands for a value that the settings refuse.
    for (const auto& [minutes, parsed] : {std::pair{Json(60), 60}, {Json("45"), 45}, {Json(1.5), 0},
             {Json("an hour"), 0}, {Json(0), 0}, {Json(-5), 0}}) {
        IdleRewards::IdleRewardsConfiguration settings;
        settings.extraRewards = {
            Items::ItemState::CreateItem(Items::ItemType::TreasureKey, 1).AddMetadata({{"minutesRequire", minutes}})};
        if (parsed > 0) {
            EXPECT_NO_THROW(settings.Parse()) << WriteJson(minutes);
            // Asked after Parse has accepted the settings; the text "45" counts as the number 45.
            EXPECT_EQ(IdleRewards::MinutesRequired(settings.extraRewards[0]), parsed);
        } else {
            EXPECT_THROW(settings.Parse(), std::invalid_argument) << WriteJson(minutes);
        }
    }
}

} // namespace
