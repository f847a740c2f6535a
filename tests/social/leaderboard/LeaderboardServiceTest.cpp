#include "social/leaderboard/LeaderboardService.h"
#include "base/DateTime.h"
#include "social/leaderboard/RankedList.h"
#include "social/tournaments/TournamentService.h"
#include "support/GameTest.h"

namespace Leaderboard {
namespace {

using testing::ElementsAre;

Playtest::PlayOptions StartingAt(Base::DateTime time)
{
    Playtest::PlayOptions options;
    options.platform.startUnixMilliseconds = time.ToUnixMilliseconds();
    return options;
}

// A player of level 5 on a Friday evening, who reaches the home screen at about six.
struct LeaderboardServiceTest : GameTest {
    explicit LeaderboardServiceTest(Base::DateTime time = {2025, 6, 6, 17, 58}) : GameTest(StartingAt(time)) {}

    void SetUp() override
    {
        EnterHome();
        Play("include common/seen-features.inc\n"
             "set /LevelNamespace/Level 18\nwait 0.2");
    }
};

TEST_F(LeaderboardServiceTest, TheCountdownRunsToTheRewardsDayAndTheTabsRebuildTheList)
{
    Play("expect LeaderboardBadge/\"1D 6H\"\ntap LeaderboardBadge\nuntil LeaderboardView/currentPlayerTile\nwait 1.2");
    // The house's players are ahead of a new player.
    Play("expect LeaderboardView/timeLeftText/\"1D 6H\"\nexpect leaderboard/item_0/playerNameText/\"Nugget\"");
    EXPECT_EQ(Get<LeaderboardService>().MyRank(), 31);

    // Each tab builds the list again from its first entry: the world's clans by experience, with their rewards.
    Play("tap clansButton\nexpect leaderboard/item_0/clanName/\"Sunny Side\"\nexpect leaderboard/item_0/\"300\"\n"
         "absent currentPlayerTile\nabsent emptyText");
    Play("tap worldButton\nuntil leaderboard/item_0/playerNameText/\"Nugget\"\ntap backButton\nuntil "
         "LeaderboardBadge");
}

// Long after the shipped dates, the events run in their current rounds, under ids of their own with the same rewards.
struct LaterTournamentsTest : LeaderboardServiceTest {
    LaterTournamentsTest() : LeaderboardServiceTest({2026, 12, 29, 12}) {}
};

TEST_F(LaterTournamentsTest, RunInTheirCurrentRounds)
{
    const auto& tournaments = Get<Tournaments::TournamentService>();
    EXPECT_THAT(tournaments.Data().ActiveEvents, ElementsAre("MeatFeast-20261228", "DragonCup-20261227"));
    EXPECT_EQ(RewardOfRank("DragonCup-20261227", 1), RewardOfRank("DragonCup", 1));
    EXPECT_TRUE(RewardOfRank("DragonCup-20261227", 1).has_value());

    Play("tap featureIconsMenuButton\ntap DragonCupTournamentBadge\nuntil TournamentView/titleText/\"Dragon "
         "Cup\"\nwait 1.2");
    Play("expect TournamentView/timeLeftText/\"4D 22H\"\nexpect currentPlayerTile/rewardView/\"300\"");
}

} // namespace
} // namespace Leaderboard
