/*
 * Adds to and takes from players' scores through the server's requests and checks the rankings
 * that come back. Settings files decide which rankings exist, so a test writes them before it adds
 * scores. One test also writes to the score table directly, to see what is shown of rows that no
 * request would have made.
 */
#include "backend/BackendTest.h"

#include <climits>

namespace Backend {
namespace {

using LiveOpsTest = BackendTest;

TEST_F(LiveOpsTest, RankingsListTheWorldAndTheEarlierOfTwoEqualScoresFirst)
{
    const Account ann = Join("ann");
    const Account bob = Join("bob");
    const Account cy = Join("cy");
    Write("settings/LiveOpsConfiguration.json", R"({"Domains": ["Leaderboard", "Arena", "WorldBoss", "Cup"]})");
    // This score belongs to ann's player in world 2, so no Cup may appear among the rankings of
    // world 1.
    AddScore(Join("ann", 2), "Cup", 99, 2);
    AddScore(bob, "Arena", 3);
    AddScore(cy, "Arena", 10);
    // Bob reaches 10 as 3 + 7, after cy already had 10, so cy stands first in the tie.
    AddScore(bob, "Arena", 7);
    AddScore(bob, "WorldBoss", 500);

    const JsonObject boss{{bob.hashId, 500}};
    const JsonObject expected{{"Arena", JsonObject{{cy.hashId, 10}, {bob.hashId, 10}, {ann.hashId, 0}}},
        {"Leaderboard", JsonObject{{ann.hashId, 0}, {bob.hashId, 0}, {cy.hashId, 0}}}, {"WorldBoss", boss}};
    // Comparing text checks the order of the entries too. Arena and Leaderboard list players
    // without a score at 0, while WorldBoss lists only bob.
    EXPECT_EQ(Post("GetLiveOpsData", {{"Server", 1}}), expected.ToString());
    EXPECT_EQ(Ask("GetLiveOpGlobalCurrency", {{"Server", 1}, {"EventName", "WorldBoss"}}).At("Data"), boss);
}

// Each invented ranking would otherwise cost every look at the world's rankings a query of its own.
TEST_F(LiveOpsTest, OnlyTheConfiguredRankingsTakeScores)
{
    Write("settings/TournamentConfiguration.json", R"({"EventsData": [
        {"EventId": "Feast", "StartDate": {"year": 2024, "month": 4, "day": 22}, "DurationInMinutes": 60}]})");
    // Its rounds are of a week; the next begins on 6 May, and the one that ended began on 29 April.
    const Account ann = Join("ann");
    // Refused are an unknown name, the event's name without a round, a round that is long over and
    // one that is too far ahead.
    for (const std::string domain : {"Invented", "Feast", "feast", "Feast-20240422", "Feast-20240513"})
        EXPECT_THAT(
            Post("AddLiveOpCurrency",
                {{"Server", 1}, {"UserId", ann.id}, {"EventName", domain}, {"Amount", 5}, {"FullResponse", false}}),
            testing::StartsWith("Failed"))
            << domain;
    AddScore(ann, "Feast-20240429", 2);
    AddScore(ann, "Feast-20240506", 1);
    // Goes past the check on adding, so the answer itself has to leave this ranking out and stay
    // at four.
    OpenDatabase().Run("INSERT INTO scores (player, domain, score) SELECT id, 'Old' || id, 1 FROM players");

    const Json rankings = Ask("GetLiveOpsData", {{"Server", 1}});
    EXPECT_EQ(rankings.AsObject().size(), 4u) << rankings.ToString();
    EXPECT_EQ(rankings.At("Feast-20240506").At(ann.hashId), 1);
    EXPECT_EQ(rankings.At("Feast-20240429").At(ann.hashId), 2);
}

TEST_F(LiveOpsTest, ScoresSaturateAndNeedAPlayer)
{
    const Account ann = Join("ann");
    AddScore(ann, "WorldBoss", INT_MAX - 1);
    // INT_MAX - 1 + 50 does not fit an int, so the score stops at INT_MAX instead of wrapping
    // round.
    EXPECT_EQ(AddScore(ann, "WorldBoss", 50).At("value"), INT_MAX);

    JsonObject request{{"Server", 1}, {"UserId", ann.id}, {"EventName", "WorldBoss"}, {"Amount", 7}};
    Post("RemoveLiveOpCurrency", request);
    EXPECT_EQ(Ask("GetLiveOpCurrency", request).At("value"), INT_MAX - 7);

    // Ann has joined only world 1, so there is no player in world 2 to take from.
    request["Server"] = 2;
    EXPECT_THAT(Post("RemoveLiveOpCurrency", request), testing::StartsWith("Failed"));
}

} // namespace
} // namespace Backend
