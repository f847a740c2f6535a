/*
 * Checks how event rankings are built, replaced and dropped as backend answers arrive in good
 * order, late, unreadable or after a world switch. A test installs an answer, raises the fetch
 * signal and steps the game; the service then turns the answer into ranked boards and reports
 * through IsAvailable when they can be shown. The delays matter as much as the data, because
 * several cases depend on an answer still being on its way when the next thing happens.
 */
#include "player/liveops/LiveOpsService.h"

#include "player/accounts/UserService.h"
#include "player/worlds/WorldsService.h"
#include "support/BackendLine.h"
#include "support/GameTest.h"

namespace {

using Platform::HttpReply;

class LiveOpsServiceTest : public GameTest {
protected:
    void SetUp() override
    {
        EnterHome();
        me = Get<UserService>().User().hashUserId;
        // The first ranking is complete before a test body runs, so whatever a test fetches next
        // replaces an existing one.
        ASSERT_TRUE(BecomesAvailable());
    }

    bool BecomesAvailable(double seconds = 1)
    {
        return game.StepUntil([] { return LiveOps().IsAvailable(); }, seconds);
    }

    // The handler stays installed, so later fetches get the same answer until another call
    // replaces it. The 2 seconds stepped here are enough for an undelayed answer, whereas a delay
    // of 3 leaves it still travelling when the method returns.
    void FetchAnswer(const std::string& answer, double delay = 0)
    {
        line.On("GetLiveOpsData", [answer, delay](const auto&) { return HttpReply::Ok(answer).After(delay); });
        SignalBus::Get<FetchLiveOpsSignal>().Invoke();
        game.Step(2);
    }

    static LiveOpsService& LiveOps() { return Get<LiveOpsService>(); }

    BackendLine line{game};
    std::string me;
};

TEST_F(LiveOpsServiceTest, RanksByScoreThenByOrderWithTheOwnPlayerAlwaysThere)
{
    // b leads with 9, and a and c tie on 5 and keep the order in which they are listed. The own
    // player is missing from the answer and is put after everyone in it with a score of 0, so it
    // comes fifth, behind even d with -1.
    FetchAnswer(R"({"Arena": {"a": 5, "b": 9, "c": 5, "d": -1}, "Unlisted": {"a": 1}})");
    ASSERT_TRUE(BecomesAvailable());

    std::vector<std::string> order;
    for (int rank = 1; rank <= LiveOps().GetAmountOfPlayers("Arena"); ++rank)
        order.push_back(LiveOps().GetHashId("Arena", rank));
    EXPECT_THAT(order, testing::ElementsAre("b", "a", "c", "d", me));
    EXPECT_EQ(LiveOps().GetMyRank("Arena"), 5);
    EXPECT_EQ(LiveOps().GetScore("Arena", me), 0);
    // The second argument picks the overload: a number is a rank, a string is a hash id.
    EXPECT_EQ(LiveOps().GetScore("Arena", 1), 9);
    EXPECT_EQ(LiveOps().GetRank("Arena", "c"), 3);
    // A board that the answer leaves out still exists with the own player alone on it, while
    // "Unlisted", which the answer does contain, gets no board and throws.
    EXPECT_EQ(LiveOps().GetMyRank("Leaderboard"), 1);
    EXPECT_THROW(LiveOps().GetHashId("Arena", 6), std::out_of_range);
    EXPECT_THROW(LiveOps().GetRank("Arena", "z"), std::out_of_range);
    EXPECT_THROW(LiveOps().GetMyRank("Unlisted"), std::out_of_range);

    // An unreadable answer counts as an empty one: the service becomes available again, and Arena
    // shrinks to the own player instead of keeping its five entries.
    FetchAnswer("<html>");
    ASSERT_TRUE(BecomesAvailable());
    EXPECT_EQ(LiveOps().GetAmountOfPlayers("Arena"), 1);
}

TEST_F(LiveOpsServiceTest, AScoreShowsOnlyAfterItsOwnFetch)
{
    // The score takes 2 seconds to be stored and the fetch is asked for at once. The fetch has to
    // wait for the store, or it would bring back a ranking without the 30; hence nothing is
    // available after 1.5 seconds.
    line.On("AddLiveOpCurrency", [this](const auto& request) { return game.Serve(request).After(2); });
    LiveOps().AddScore("WorldBoss", 30);
    LiveOps().Fetch();
    EXPECT_FALSE(BecomesAvailable(1.5));
    ASSERT_TRUE(BecomesAvailable(2));
    EXPECT_EQ(LiveOps().GetScore("WorldBoss", me), 30);

    const auto totals = LiveOps().GetLiveOpCurrencies("WorldBoss");
    game.Pass(0.2);
    EXPECT_EQ(totals.Result().At(me), 30);
}

TEST_F(LiveOpsServiceTest, TheLastRankingServesUntilTheNewestFetchReplacesIt)
{
    const std::string first = LiveOps().GetHashId("Arena", 1);
    // This answer needs 3 seconds and only 2 are stepped, so the former ranking must still be
    // readable although IsAvailable is already false.
    FetchAnswer(R"({"Arena": {"slow": 1}})", 3);
    EXPECT_FALSE(LiveOps().IsAvailable());
    EXPECT_EQ(LiveOps().GetHashId("Arena", 1), first);

    // The slow answer comes in about a second after this request is sent. It must be discarded
    // then, or "slow" would take the first rank back from "newest".
    FetchAnswer(R"({"Arena": {"newest": 1}})");
    game.Pass(4);
    EXPECT_EQ(LiveOps().GetHashId("Arena", 1), "newest");

    // The world changes while this answer is under way. The switch drops the old ranking, and the
    // answer that lands during the next 5 seconds must not fill the boards of the new world.
    FetchAnswer(R"({"Arena": {"late": 1}})", 3);
    Get<WorldsService>().SwitchWorld().Forget();
    EXPECT_FALSE(BecomesAvailable(5));
    EXPECT_FALSE(LiveOps().IsRanked("Arena"));
}

TEST_F(LiveOpsServiceTest, AStrangerHasTheSummariesFetchedButIsNotWaitedForForEver)
{
    // Everyone in the repeated ranking is already known, so a second fetch needs no new summaries.
    const std::size_t fetches = line.Sent("GetPlayersMetadata").size();
    LiveOps().Fetch();
    ASSERT_TRUE(BecomesAvailable());
    EXPECT_EQ(line.Sent("GetPlayersMetadata").size(), fetches);

    // A stranger's summary cannot be read here, so the ranking is held back for a while and then
    // released without it: still closed after the 2 seconds in FetchAnswer and 5 more, open within
    // the following 10.
    line.Answer("GetPlayersMetadata", "<html>");
    FetchAnswer(R"({"Arena": {"stranger": 1}})");
    EXPECT_FALSE(BecomesAvailable(5));
    EXPECT_TRUE(BecomesAvailable(10));
    // The unreadable summaries are asked for again, for whoever else waits for them.
    EXPECT_GT(line.Sent("GetPlayersMetadata").size(), fetches + 1);
}

TEST_F(LiveOpsServiceTest, ARankGetsTheRewardOfItsBand)
{
    const auto gems = [](int amount) { return Items::ItemState::CreateItem(Items::ItemType::Gems, amount); };
    // Each band is first rank, last rank and reward, with both ends included: rank 10 still earns
    // 20 gems and rank 11 earns 10. A rank beyond the last band gives an empty result, but a board
    // with no bands at all throws.
    LiveOps().Configuration.Rewards = {{"Arena", {{1, 1, gems(30)}, {2, 10, gems(20)}, {11, 50, gems(10)}}}};

    EXPECT_EQ(LiveOps().GetRewardByRank("Arena", 10), gems(20));
    EXPECT_EQ(LiveOps().GetRewardByRank("Arena", 11), gems(10));
    EXPECT_FALSE(LiveOps().GetRewardByRank("Arena", 51));
    EXPECT_THROW(LiveOps().GetRewardByRank("Clans", 1), std::out_of_range);
}

} // namespace
