/*
 * Exercises the realtime database client against the game's test server: transactions, child and
 * value listeners, key checking and behaviour without a connection. Operations return tasks that
 * finish only as the game is stepped, so Await drives the clock and listener tests let time pass
 * explicitly. Changes by others are served straight to the server, bypassing the client's
 * connection, which lets a test alter data in the middle of a transaction or during an outage.
 */
#include "player/realtime/FirebaseService.h"

#include "support/GameTest.h"

namespace {

class RealtimeDatabaseTest : public GameTest {
protected:
    void SetUp() override { EnterHome(); }

    DatabaseReference Node(std::string_view path) { return Get<FirebaseService>().GetReference(path); }

    // Fails the test if the task takes more than 20 seconds of game time. It uses EXPECT because
    // the ASSERT macros return without a value and cannot stand in a function that returns one.
    template <class T>
    T Await(const Task<T>& task)
    {
        EXPECT_TRUE(game.StepUntil([&] { return task.IsDone(); }, 20));
        return task.Result();
    }

    // Writes behind the game's back, as another player would.
    void WriteElsewhere(std::string_view path, std::string_view json)
    {
        // The body is raw JSON, so a text value needs its own quotes, as in "\"four\"". The
        // request does not pass through platform.http, which is why it gets through even while the
        // client is set unreachable.
        const auto reply = game.Serve({.method = "PUT",
            .url = Get<FirebaseService>().Configuration.DatabaseUrl + "/" + std::string(path) + ".json",
            .body = std::string(json)});
        ASSERT_EQ(reply.response->status, 200);
    }

    // Builds an update that takes an amount off a balance and refuses to go below zero: 500 less
    // 300 stores 200, 299 less 300 aborts. A missing node counts as 0. The counter is held by
    // reference and must outlive the transaction, which may call the update several times.
    static TransactionUpdate Spend(std::int64_t amount, int& runs)
    {
        return [amount, &runs](const Json& current) {
            ++runs;
            const std::int64_t left = (current.IsNull() ? 0 : current.AsInt64()) - amount;
            return left < 0 ? TransactionStep::Abort() : TransactionStep::Store(left);
        };
    }
};

TEST_F(RealtimeDatabaseTest, AnAbortedTransactionCommitsNothingAndFailsNothing)
{
    WriteElsewhere("flags/ann", "299");
    int runs = 0;
    const TransactionResult aborted = Await(Node("flags/ann").RunTransaction(Spend(300, runs)));
    // An abort is a decision and not an error: the text stays empty and the snapshot carries the
    // value that the update turned down. One run shows that the update was given the stored 299
    // from the start.
    EXPECT_FALSE(aborted.Committed);
    EXPECT_EQ(aborted.Error, "");
    EXPECT_EQ(aborted.Snapshot.Value(), 299);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Await(Node("flags/ann").GetValue()).Snapshot.Value(), 299);

    // A missing node is null to the update, which may abort over it too.
    const TransactionResult missing = Await(Node("flags/bob").RunTransaction(Spend(1, runs)));
    EXPECT_FALSE(missing.Committed);
    EXPECT_FALSE(missing.Snapshot.Exists());
}

TEST_F(RealtimeDatabaseTest, ATransactionRunsAgainOverAChangeThatCameBetween)
{
    WriteElsewhere("flags/ann", "500");
    int runs = 0;
    const TransactionUpdate spend = Spend(300, runs);
    const TransactionResult result = Await(Node("flags/ann").RunTransaction([&](const Json& current) {
        // The foreign write falls between the read of 500 and the commit, so the commit of 200 has
        // to be rejected. The second run sees 400 and stores 100; a total of 200 would mean that
        // the other player's change was lost. The condition on runs keeps the retry from being
        // disturbed again.
        if (runs == 0)
            WriteElsewhere("flags/ann", "400");
        return spend(current);
    }));
    EXPECT_TRUE(result.Committed);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(result.Snapshot.Value(), 100);
    EXPECT_EQ(Await(Node("flags/ann").GetValue()).Snapshot.Value(), 100);

    // The second would take it below zero, so it aborts over the value that the first left.
    EXPECT_FALSE(Await(Node("flags/ann").RunTransaction(Spend(300, runs))).Committed);
}

TEST_F(RealtimeDatabaseTest, ListenersHearEverythingOnceAndCatchUpAfterAnOutage)
{
    // Push returns the generated key, which is needed later to address this one entry among its
    // siblings.
    const std::string first = Await(Node("chat").Push("one")).Key;
    Await(Node("chat").Push("two"));
    Await(Node("chat").Push("three"));

    std::vector<std::string> heard;
    std::vector<std::string> errors;
    std::vector<Json> values;
    // Failures arrive through the same callback as data, so the snapshot is read only after Failed
    // has been ruled out.
    const DatabaseSubscription children = Node("chat").LimitToLast(2).OnChildAdded([&](const DatabaseEvent& event) {
        if (event.Failed())
            errors.push_back(event.Error);
        else
            heard.push_back(event.Snapshot.Value().AsString());
    });
    const DatabaseSubscription value = Node("chat").Child(first).OnValueChanged([&](const DatabaseEvent& event) {
        if (!event.Failed())
            values.push_back(event.Snapshot.Value());
    });
    game.Pass(3);
    // The limit applies to what is already there as well: of three entries, the listener is told
    // the last two, oldest first.
    EXPECT_THAT(heard, testing::ElementsAre("two", "three"));
    EXPECT_THAT(values, testing::ElementsAre("one"));

    game.platform.http.SetReachable(false);
    game.Pass(5);
    Platform::HttpRequest push{.method = "POST",
        .url = Get<FirebaseService>().Configuration.DatabaseUrl + "/chat.json"};
    // Two entries are added unseen, as many as the limit of 2 admits, so both are still within the
    // window when the client returns.
    for (const char* text : {R"("four")", R"("five")"}) {
        push.body = text;
        game.Serve(push);
    }
    WriteElsewhere("chat/" + first, R"("one, edited")");
    // A whole outage is reported once, to this listener, and not again for each attempt to
    // reconnect.
    EXPECT_EQ(errors.size(), 1);

    game.platform.http.SetReachable(true);
    // Leaves ample time for the client to try again. Catching up must then add the new entries
    // without repeating "three", which it already delivered, and give the edited value once.
    game.Pass(40);
    EXPECT_THAT(heard, testing::ElementsAre("two", "three", "four", "five"));
    EXPECT_THAT(values, testing::ElementsAre("one", "one, edited"));
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(RealtimeDatabaseTest, AStoppedListenerHearsNoMore)
{
    int heard = 0;
    DatabaseSubscription subscription = Node("chat").OnChildAdded([&](const DatabaseEvent&) { ++heard; });
    Await(Node("chat").Push("one"));
    game.Pass(3);
    // The second push follows the stop, and time passes after it, so a listener still alive would
    // count 2.
    subscription.Stop();
    Await(Node("chat").Push("two"));
    game.Pass(3);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(subscription.IsActive());
}

TEST_F(RealtimeDatabaseTest, AListenerMayStopItselfFromInsideItsCallback)
{
    for (const char* text : {"one", "two", "three"})
        Await(Node("chat").Push(text));
    std::vector<std::string> heard;
    // Declared before it is assigned so that the callback can refer to it. Replacing it with an
    // empty subscription ends the listener while its own callback is running, and the two entries
    // left in the same batch must not be delivered.
    DatabaseSubscription subscription;
    subscription = Node("chat").OnChildAdded([&](const DatabaseEvent& event) {
        heard.push_back(event.Snapshot.Value().AsString());
        subscription = {};
    });
    game.Pass(3);
    EXPECT_THAT(heard, testing::ElementsAre("one"));
}

TEST_F(RealtimeDatabaseTest, AKeyFromOutsideIsOneSegment)
{
    // A key may not be empty or contain a slash, a dot, #, $, square brackets or a control
    // character. Accepting "a/b" would let a key reach a different node than the one it was meant
    // for.
    for (const std::string_view key : {"", "a/b", "..", "a.b", "x#", "$x", "[0]", "tab\there"})
        EXPECT_THROW(Node("Servers").Child(key), DatabasePathError) << key;
    EXPECT_THROW(Node("Servers//PirateFlags"), DatabasePathError);
    // Slashes at either end of a path are dropped, though an empty segment in the middle throws.
    // Quotes, spaces and equals signs are ordinary characters in a key.
    EXPECT_EQ(Node("/Servers/1/PirateFlags/").Child("a' OR 1=1 --").PathText(), "Servers/1/PirateFlags/a' OR 1=1 --");

    // Keys that need escaping travel as they are.
    EXPECT_TRUE(Await(Node("names").Child("été & co?").SetValue(7)).Succeeded());
    // Reads the parent so that the stored key itself is visible. Reading through the same Child
    // call would succeed even if the key had been escaped twice.
    EXPECT_EQ(Await(Node("names").GetValue()).Snapshot.Value(), Json::Parse(R"({"été & co?": 7})"));
}

TEST_F(RealtimeDatabaseTest, WithoutTheServerAWriteAndAReadFailAndSaySo)
{
    // Each operation has to finish with an error in its result; a task that kept trying would run
    // into the limit in Await. The update is not called at all, since there is no current value to
    // give it.
    game.platform.http.SetReachable(false);
    EXPECT_FALSE(Await(Node("a").SetValue(1)).Succeeded());
    EXPECT_NE(Await(Node("a").GetValue()).Error, "");
    int runs = 0;
    const TransactionResult result = Await(Node("a").RunTransaction(Spend(1, runs)));
    EXPECT_FALSE(result.Committed);
    EXPECT_NE(result.Error, "");
    EXPECT_EQ(runs, 0);
}

} // namespace
