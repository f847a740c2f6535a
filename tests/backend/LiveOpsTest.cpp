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
    AddScore(Join("ann", 2), "Cup", 99, 2);
    AddScore(bob, "Arena", 3);
    AddScore(cy, "Arena", 10);
    AddScore(bob, "Arena", 7);
    AddScore(bob, "WorldBoss", 500);

    const JsonObject boss{{bob.hashId, 500}};
    const JsonObject expected{{"Arena", JsonObject{{cy.hashId, 10}, {bob.hashId, 10}, {ann.hashId, 0}}},
        {"Leaderboard", JsonObject{{ann.hashId, 0}, {bob.hashId, 0}, {cy.hashId, 0}}}, {"WorldBoss", boss}};
    EXPECT_EQ(Post("GetLiveOpsData", {{"Server", 1}}), expected.ToString());
    EXPECT_EQ(Ask("GetLiveOpGlobalCurrency", {{"Server", 1}, {"EventName", "WorldBoss"}}).At("Data"), boss);
}

TEST_F(LiveOpsTest, ScoresSaturateAndNeedAPlayer)
{
    const Account ann = Join("ann");
    AddScore(ann, "WorldBoss", INT_MAX - 1);
    EXPECT_EQ(AddScore(ann, "WorldBoss", 50).At("value"), INT_MAX);

    JsonObject request{{"Server", 1}, {"UserId", ann.id}, {"EventName", "WorldBoss"}, {"Amount", 7}};
    Post("RemoveLiveOpCurrency", request);
    EXPECT_EQ(Ask("GetLiveOpCurrency", request).At("value"), INT_MAX - 7);

    request["Server"] = 2;
    EXPECT_THAT(Post("RemoveLiveOpCurrency", request), testing::StartsWith("Failed"));
}

} // namespace
} // namespace Backend
