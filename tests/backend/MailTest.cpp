/*
 * Follows a player's mails from the welcome gift through claiming to deletion, by the same
 * requests that a client posts. Inbox reads the mails as an object keyed by id, and Mark sends
 * such an id back to claim or delete that mail.
 */
#include "backend/BackendTest.h"

namespace Backend {
namespace {

class MailTest : public BackendTest {
protected:
    Json Inbox(int world = 1) { return Ask("GetMailBox", {{"UserID", ann.id}, {"Server", world}}); }
    std::string Mark(std::string_view key, std::string_view id)
    {
        return Post(key, {{"UserID", ann.id}, {"Server", 1}, {"MailID", id}});
    }

    // Runs while the fixture is built, so ann is in world 1 before a test's body starts.
    Account ann = Join("ann");
};

TEST_F(MailTest, ANewPlayerFindsTheWelcomeGiftOnce)
{
    Json inbox = Inbox();
    ASSERT_EQ(inbox.AsObject().size(), 1u);
    const std::string id = inbox.AsObject().begin()->key;
    Json& gift = inbox[id];
    EXPECT_EQ(gift["id"], id);
    EXPECT_EQ(gift["isClaimed"], false);
    EXPECT_EQ(gift["rewards"].At(std::size_t{0}).At("type"), "Gems");

    EXPECT_EQ(Mark("ClaimedMail", id), "Success");
    EXPECT_EQ(Mark("ClaimedMail", id), "Success") << "a repeat";
    EXPECT_EQ(Inbox()[id]["isClaimed"], true);
    // A world that ann has not joined has no mailbox for her; joining it brings a welcome gift of
    // its own.
    EXPECT_THAT(Post("GetMailBox", {{"UserID", ann.id}, {"Server", 2}}), testing::StartsWith("Failed"));
    Join("ann", 2);
    EXPECT_EQ(Inbox(2).AsObject().begin()->value["isClaimed"], false) << "each world has its own";
}

TEST_F(MailTest, DeletedMailsStayGoneAndTheirIdsAreNeverReused)
{
    const std::string id = Inbox().AsObject().begin()->key;
    Mark("DeleteMail", id);
    EXPECT_EQ(Inbox().AsObject().size(), 1u) << "an unclaimed mail is kept";
    Mark("ClaimedMail", id);
    Mark("DeleteMail", id);
    EXPECT_TRUE(Inbox().AsObject().empty()) << "and no second welcome";

    // With the table empty, the next id can't be taken from the highest one stored, yet it must
    // still be greater than the deleted one. The ids are compared as numbers because as text 10
    // would come before 9.
    OpenDatabase().Run("DELETE FROM mails");
    OpenDatabase().Run("INSERT INTO mails (player, body) SELECT id, '{}' FROM players");
    EXPECT_GT(std::stoll(Inbox().AsObject().begin()->key), std::stoll(id));
    EXPECT_THAT(Mark("ClaimedMail", "999"), testing::StartsWith("Failed"));
}

TEST_F(MailTest, NoClientCanSendMail)
{
    const Json before = Inbox();
    EXPECT_THAT(Post("InsertNewMail",
                    {{"PlayerName", "ann"}, {"Server", 1}, {"MailID", "7"}, {"MailJson", R"({"rewards": []})"}}),
        testing::StartsWith("Failed"));
    // A refused mail must leave no trace in the inbox.
    EXPECT_EQ(Inbox(), before);
}

} // namespace
} // namespace Backend
