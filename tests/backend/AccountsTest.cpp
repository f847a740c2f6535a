/*
 * Follows accounts of the backend from the first sign-in through saved user data to deletion. The
 * tests speak to the server by requests, and compare whole answers so that an unexpected change in
 * a member shows. The last one also reads the tables directly.
 */
#include "backend/BackendTest.h"

namespace Backend {
namespace {

using AccountsTest = BackendTest;

TEST_F(AccountsTest, AnAccountIsNewOnlyOnce)
{
    Json first = Authenticate("ann");
    EXPECT_EQ(first.At("newUser"), true);
    EXPECT_EQ(first.At("lastPlayedWorldNumber"), -1);
    EXPECT_NE(first.At("id"), first.At("hashUserId"));

    Restart();
    // Apart from this flag the answer after a restart must be the same, so the account was stored
    // and not just remembered.
    first["newUser"] = false;
    EXPECT_EQ(Authenticate("ann"), first);
    // The quotes belong to the id, which therefore names another account.
    EXPECT_NE(Authenticate("ann' OR '1' = '1").At("id"), first.At("id"));
}

TEST_F(AccountsTest, TheGameWritesOnlyItsOwnMembers)
{
    const Account ann = Join("ann", 3);
    Json expected = Authenticate("ann");
    EXPECT_EQ(expected.At("playerNameByWorldNumberMap").At("3"), Load(ann, 3)["ProfileNamespace"]["Name"]);
    expected["alreadyShowedTutorialIds"] = Base::JsonArray{"NewPlayer"};
    expected["lastPlayedWorldNumber"] = 3;
    expected["totalSessions"] = 9;
    expected["alreadyRated"] = true;

    // These three members belong to the server: the request succeeds, but the values sent for them
    // are dropped.
    Json sent = expected;
    sent["hashUserId"] = "somebody";
    sent["newUser"] = true;
    sent["playerNameByWorldNumberMap"] = JsonObject{{"4", "Nobody"}};
    EXPECT_EQ(Post("SaveUserData", {{"UserData", sent.ToString()}}), "Success");

    // One member of the wrong type refuses the whole request, and the final comparison shows that
    // nothing of it was stored.
    sent["totalSessions"] = "many";
    EXPECT_EQ(PostBody(Envelope("SaveUserData", {{"UserData", sent.ToString()}})).status, 400);
    EXPECT_EQ(Authenticate("ann"), expected);
}

TEST_F(AccountsTest, DeletionLeavesNothingAndLateRequestsBringNothingBack)
{
    const Account ann = Join("ann");
    const Account bob = Join("bob");
    const Json record = Load(ann);
    const auto report = [&](Json user) {
        Post("SendAnalytics", {{"Raws", Base::JsonArray{JsonObject{{"user_id", user}, {"device_id", "ann"}}}}});
    };
    AddScore(ann, "Arena", 10);
    report(nullptr);
    report(ann.id);

    EXPECT_EQ(Post("DeleteAccount", {{"AuthId", "ann"}}), "Success");
    EXPECT_EQ(Post("DeleteAccount", {{"AuthId", "ann"}}), "Success");
    // Signing in again makes a fresh account, to which the old record and the old id do not
    // belong.
    EXPECT_EQ(Authenticate("ann").At("newUser"), true);
    EXPECT_THAT(Save(record), testing::StartsWith("Failed"));
    report(ann.id);

    // UNION ALL puts the three tables into one list, so a leftover score or report would appear
    // beside Bob's player.
    EXPECT_THAT(
        Select("SELECT account FROM players UNION ALL SELECT score FROM scores UNION ALL SELECT entry FROM reports"),
        testing::ElementsAre(bob.id));
}

} // namespace
} // namespace Backend
