/*
 * Checks the players that a server puts into its worlds when seedsWorlds is set, and the arena,
 * world boss and tournament rounds that pay their ranks by letter. The tests speak the game's
 * protocol and look into the tables with SQL where an answer can't show what was stored. Time
 * stands still until a test adds to now, which starts late on Wednesday 1 May 2024. Settings must
 * be written before the first request, because the server reads them when they are first needed
 * and then keeps them.
 */
#include "backend/BackendTest.h"

#include <algorithm>

namespace Backend {
namespace {

using Base::Json;

struct ResidentsTest : BackendTest {
    // The test server has already started itself once, with seedsWorlds still false. Restart
    // copies the flag into the options, so setting it has no effect until a new server is made.
    ResidentsTest()
    {
        seedsWorlds = true;
        Restart();
    }

    Json Summaries(int world = 1) { return Ask("GetPlayersMetadata", {{"Server", world}}).At("data"); }
    // The protocol spells this key UserID here and for loading a record, but UserId for scores and
    // for creating a player.
    Json Inbox(const Account& account) { return Ask("GetMailBox", {{"UserID", account.id}, {"Server", 1}}); }
    std::int64_t Score(const Account& account, std::string_view domain)
    {
        return Ask("GetLiveOpCurrency", {{"Server", 1}, {"UserId", account.id}, {"EventName", domain}})
            .At("value")
            .AsInt64();
    }

    static constexpr std::int64_t Day = 86'400'000;
};

TEST_F(ResidentsTest, EachWorldIsSeededOnceWithWeakAndStrongPlayers)
{
    Join("ann");
    const Json first = Summaries();
    EXPECT_GE(first.AsObject().size(), 25u);
    EXPECT_LE(first.AsObject().size(), 40u);

    Restart();
    Join("bob");
    // The first count is the crowd and ann. After the restart bob is the one newcomer, and nobody
    // has joined world 2, so a crowd of 30 gives 31, then 32, and 30 in world 2.
    EXPECT_EQ(Summaries().AsObject().size(), first.AsObject().size() + 1) << "no second crowd";
    EXPECT_EQ(Summaries(2).AsObject().size(), first.AsObject().size() - 1) << "another world has its own";

    std::vector<double> health;
    for (const auto& [hashId, summary] : first.AsObject()) {
        if (!hashId.starts_with("house-"))
            continue;
        EXPECT_FALSE(summary.At("name").AsString().empty());
        EXPECT_FALSE(summary.At("eggs").AsArray().empty()) << hashId << " has a team";
        health.push_back(summary.At("ownerData").At("Health").AsDouble());
    }
    EXPECT_LT(*std::ranges::min_element(health), 1) << "weaker than a new player's";
    EXPECT_GT(*std::ranges::max_element(health), 20);

    // The members of the house's clans are among them, so their rows have names.
    EXPECT_TRUE(first.Contains("house-1-0-Marigold"));

    // No test player has scored here, so the first entry of the arena must be one of the crowd.
    const Json arena = Ask("GetLiveOpsData", {{"Server", 1}}).At("Arena");
    EXPECT_GT(arena.AsObject().begin()->value.AsInt64(), 100) << "someone to look up to";
}

// Their ids follow from their public hash ids, so anyone could otherwise play them and lead their clans.
TEST_F(ResidentsTest, NobodyPlaysTheHousesPlayers)
{
    Join("ann");
    const std::string house = "house:house-1-0-Marigold";
    // Turns each row of five tables into one string, so that a single comparison shows any change.
    // In SQL, joining with null gives null, so a column that can be null would hide the rest of
    // its row.
    const auto everything = [&] {
        return Select(R"(SELECT id || auth_id || device || user_data FROM accounts UNION ALL
                         SELECT account || name || summary || record FROM players UNION ALL
                         SELECT player || domain || score FROM scores UNION ALL SELECT teams FROM clans UNION ALL
                         SELECT player || body FROM mails)");
    };
    Ask("GetClans", {{"Server", 1}});
    Json stolen = Load(Join("bob"));
    // Taken after the clans, the login and the load, so that whatever those write is already in it
    // and a later difference can come only from the requests below.
    const std::vector<std::string> before = everything();
    // A complete and valid record of bob's, changed only in whose it claims to be, so the refusal
    // can't be due to its form.
    stolen["ProfileNamespace"]["UserId"] = house;
    const std::pair<std::string, JsonObject> requests[] = {
        {"Authenticate", {{"AuthId", house}, {"Metadata", ""}, {"DeviceIdentifier", "thief"}}},
        {"DeleteAccount", {{"AuthId", house}}},
        {"SavePlayerName", {{"UserID", house}, {"Server", 1}, {"CurrentName", "x"}, {"NewName", "Thief"}}},
        {"SavePlayerData", {{"PlayerData", stolen.ToString()}}},
        {"SaveUserData", {{"UserData", JsonObject{{"id", house}, {"totalSessions", 9}}.ToString()}}},
        {"AddLiveOpCurrency",
            {{"Server", 1}, {"UserId", house}, {"EventName", "Leaderboard"}, {"Amount", 5}, {"FullResponse", false}}},
        {"GetMailBox", {{"UserID", house}, {"Server", 1}}},
        {"SetClanRequirements",
            {{"Server", 1}, {"UserId", house}, {"ClanName", "Sunny Side"}, {"Description", "Mine"},
                {"LevelRequire", 99}, {"IsOpen", false}}},
        {"LeaveClan", {{"Server", 1}, {"UserId", house}, {"ClanName", "Sunny Side"}}},
    };
    for (const auto& [key, value] : requests) {
        const std::string answer = Post(key, value);
        // Post throws on any status but 200, so each refusal has to arrive as an ordinary answer.
        // Leaving out the first letter matches both "Failed" and "failed".
        EXPECT_THAT(answer, testing::HasSubstr("ailed")) << key;
    }
    // A login that took the id for a new player's would add an account without a player, and the
    // two counts would differ.
    EXPECT_EQ(Select("SELECT count(*) FROM accounts WHERE auth_id LIKE 'house:%'"),
        Select("SELECT count(*) FROM players WHERE account LIKE 'house:%'"));
    EXPECT_EQ(everything(), before);
}

TEST_F(ResidentsTest, OnlyTheConfiguredWorldsAreSeeded)
{
    Write("settings/WorldsConfiguration.json", R"({"AmountOfWorlds": 2})");
    // World 1 is configured too but stays empty: joining one world doesn't fill the others.
    const Account ann = Join("ann", 2);
    const auto worlds = [&] { return Select("SELECT DISTINCT world FROM players ORDER BY world"); };
    ASSERT_EQ(worlds(), std::vector<std::string>{"2"});

    Json record = Load(ann, 2);
    record["ProfileNamespace"]["Server"] = 3;
    // One past the last world, the largest int, zero and a negative number. The queries after the
    // loop make sure that a refused world gets neither players nor a row in seeded_worlds.
    for (const int world : {3, 2147483647, 0, -1}) {
        EXPECT_THAT(Post("GetPlayersMetadata", {{"Server", world}}), testing::StartsWith("Failed")) << world;
        EXPECT_THAT(Post("GetLiveOpsData", {{"Server", world}}), testing::StartsWith("Failed")) << world;
        EXPECT_EQ(Ask("CreatePlayer", {{"UserId", ann.id}, {"Server", world}}).At("Status"), "Failed") << world;
    }
    // The record was loaded from world 2 and now names world 3, so saving must check the world as
    // well.
    EXPECT_THAT(Save(record), testing::StartsWith("Failed"));
    EXPECT_EQ(worlds(), std::vector<std::string>{"2"});
    EXPECT_EQ(Select("SELECT count(*) FROM seeded_worlds"), std::vector<std::string>{"1"});
}

TEST_F(ResidentsTest, AWeekLaterTheArenaPaysOnceAndStartsAgain)
{
    Write("settings/ArenaConfiguration.json", R"({"ArenaDay": "Monday"})");
    Write("settings/LiveOpsConfiguration.json",
        R"({"Rewards": {"Arena": [{"From": 1, "To": 1, "Reward": {"type": "Gems", "amount": 400}},
                                  {"From": 2, "To": 100, "Reward": {"type": "Gems", "amount": 30}}]}})");
    const Account ann = Join("ann");
    const Account bob = Join("bob");
    EXPECT_EQ(Inbox(ann).AsObject().size(), 1u) << "the welcome alone";
    // Enough to pass the whole crowd, which puts ann in the band of rank 1.
    AddScore(ann, "Arena", 5000);
    now += Day; // Thursday: the week runs on.
    EXPECT_EQ(Inbox(ann).AsObject().size(), 1u);

    // Five days after the start it is Monday 6 May, the configured ArenaDay.
    now += 4 * Day; // Monday: it has ended.
    const Json inbox = Inbox(ann);
    ASSERT_EQ(inbox.AsObject().size(), 2u);
    // Letters come oldest first, so the last one is the newest. The reference points into inbox,
    // which therefore has to be a variable and not a temporary.
    const Json& reward = std::prev(inbox.AsObject().end())->value;
    EXPECT_EQ(reward.At("title"), "Arena rewards");
    EXPECT_EQ(reward.At("rewards").At(std::size_t{0}).At("amount").AsInt(), 400);
    // The test gives bob no score, yet he is ranked somewhere from 2 to 100.
    EXPECT_EQ(Inbox(bob).AsObject().size(), 2u) << "a lower rank earns the lower band, after the welcome";

    EXPECT_EQ(Score(ann, "Arena"), 0) << "a new week";
    EXPECT_GT(Ask("GetLiveOpsData", {{"Server", 1}}).At("Arena").AsObject().begin()->value.AsInt64(), 100)
        << "the house's players keep their trophies";
    now += Day;
    EXPECT_EQ(Inbox(ann).AsObject().size(), 2u) << "paid once";
    // Tuesday 7 May becomes Tuesday 14 May, with one more Monday passed. The reward comes again
    // although ann has added nothing since her score went back to 0.
    now += 7 * Day;
    EXPECT_EQ(Inbox(ann).AsObject().size(), 3u) << "and again the next week";
}

TEST_F(ResidentsTest, TheWorldBossEndsEveryRoundAndStartsAfresh)
{
    Write("settings/WorldBossConfiguration.json", R"({"EndDate": {"year": 2024, "month": 4, "day": 28}})");
    Write("settings/LiveOpsConfiguration.json",
        R"({"Rewards": {"WorldBoss": [{"From": 1, "To": 10, "Reward": {"type": "Gems", "amount": 60}}]}})");
    const Account ann = Join("ann");
    // Rounds last 14 days, and a date that has passed moves on by whole rounds: 28 April is over
    // on 1 May, so the answer is 12 May.
    EXPECT_EQ(Ask("GetGameConfiguration").At("WorldBossConfiguration").At("EndDate"),
        Base::JsonObject({{"year", 2024}, {"month", 5}, {"day", 12}}));
    Inbox(ann);
    AddScore(ann, "WorldBoss", 900);
    // Now 12 May, one second before midnight. The end date counts from the start of its day, so
    // this round is over and the next ends on 26 May.
    now += 11 * Day;
    EXPECT_EQ(Ask("GetGameConfiguration").At("WorldBossConfiguration").At("EndDate"),
        Base::JsonObject({{"year", 2024}, {"month", 5}, {"day", 26}}));
    // The welcome and the boss's reward, as 900 is enough for the first ten ranks.
    EXPECT_EQ(Inbox(ann).AsObject().size(), 2u);
    EXPECT_EQ(Score(ann, "WorldBoss"), 0) << "a new boss";
}

TEST_F(ResidentsTest, ATournamentRoundPaysItsRanksWhenItEnds)
{
    // One round of four days from Monday 29 April 2024 at noon.
    Write("settings/TournamentConfiguration.json", R"({"EventsData": [
        {"EventId": "Feast", "StartDate": {"year": 2024, "month": 4, "day": 29}, "StartDelayInHours": 12,
         "DurationInMinutes": 5760, "EventTitle": "Meat Feast"}]})");
    Write("settings/LiveOpsConfiguration.json",
        R"({"Rewards": {"Feast": [{"From": 1, "To": 1, "Reward": {"type": "Gems", "amount": 250}}]}})");
    const Account ann = Join("ann");
    const Account bob = Join("bob");
    Inbox(ann);
    Inbox(bob);
    AddScore(ann, "Feast", 9);
    AddScore(bob, "Feast", 4);

    // 5760 minutes are four days, so the round ended on Friday 3 May at noon, and the clock now
    // shows the late evening of that day.
    now += 2 * Day; // Past Friday noon.
    const Json inbox = Inbox(ann);
    ASSERT_EQ(inbox.AsObject().size(), 2u);
    // The title of the letter is made from EventTitle and not from EventId.
    EXPECT_EQ(std::prev(inbox.AsObject().end())->value.At("title"), "Meat Feast rewards");
    EXPECT_EQ(Inbox(bob).AsObject().size(), 1u) << "the second rank has no band";

    // The next round's id is the event's id with the Monday it starts on. The score counts
    // although the clock still shows 3 May, before that start.
    AddScore(ann, "Feast-20240506", 3);
    // Friday 10 May, late in the evening and past the second round's end at noon. Its reward is
    // found although the settings list rewards under "Feast" alone.
    now += 7 * Day;
    EXPECT_EQ(Inbox(ann).AsObject().size(), 3u) << "the next round pays too";
    // Asking again must not pay again.
    EXPECT_EQ(Inbox(ann).AsObject().size(), 3u);
}

} // namespace
} // namespace Backend
