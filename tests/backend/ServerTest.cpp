/*
 * Covers what the server does apart from the game's rules: refusing bad requests, putting the
 * configuration together from files and overrides, numbering its versions, and serving the clock,
 * the word filter and the report sinks. Most tests write settings or overrides, send a request and
 * read the answer, and some look into the database as well. Settings files are read once per
 * server, while overrides are noticed when they change, so an Override works in the middle of a
 * test without a Restart.
 */
#include "backend/BackendTest.h"

namespace Backend {
namespace {

using ServerTest = BackendTest;

TEST_F(ServerTest, BadRequestsGetAReasonAndChangeNothing)
{
    const Account ann = Join("ann");
    // From the outside in: text that isn't JSON, nesting deep enough to exhaust a parser that
    // recurses without a limit, an unknown or misshapen envelope, and then values of the wrong
    // type, range or number.
    const std::pair<std::string, int> cases[] = {
        {"", 400},
        {R"({"key": "Authenticate", "value": {"AuthId": "bob")", 400},
        {std::string(100'000, '['), 400},
        {R"({"key": "Dance", "value": {}})", 400},
        {R"({"key": 0, "value": {}})", 400},
        {R"({"key": "GetGameConfiguration", "value": []})", 400},
        {Envelope("Authenticate", {{"AuthId", 7}}), 400},
        {Envelope("Authenticate", {{"AuthId", ""}}), 400},
        {Envelope("CreatePlayer", {{"UserId", ann.id}, {"Server", 2.5}}), 400},
        {Envelope("SendAnalytics", {{"Raws", Json::Parse("[{}, 3]")}}), 400},
        {Envelope("SendAnalytics", {{"Raws", Base::JsonArray(1001, JsonObject())}}), 400},
        // This one is found wanting only after the score has been written.
        {Envelope("AddLiveOpCurrency", {{"Server", 1}, {"UserId", ann.id}, {"EventName", "Arena"}, {"Amount", 5}}),
            400},
        {Envelope("Authenticate", {{"AuthId", "bob"}, {"Metadata", std::string(MaxBodySize, 'x')}}), 413},
    };
    for (const auto& [body, status] : cases) {
        const Response response = PostBody(body);
        EXPECT_EQ(response.status, status) << body.substr(0, 100);
        EXPECT_NE(response.body, "");
    }
    EXPECT_EQ(server->Handle({.url = "/app/request"}).status, 404);
    // One account and one player on world 1 remain, both from the Join. The score written before
    // its request failed has to be undone, and no account for bob may appear.
    EXPECT_THAT(Select(R"(SELECT auth_id FROM accounts UNION ALL SELECT world FROM players
                          UNION ALL SELECT score FROM scores UNION ALL SELECT entry FROM reports)"),
        testing::ElementsAre("ann", "1"));
}

TEST_F(ServerTest, TheConfigurationLeadsToTheClock)
{
    const Json address = Ask("GetGameConfiguration").At("WorldTimeConfiguration").At("WorldTimeApiURL");
    EXPECT_EQ(address, "http://game.test/time");
    const Json time = Json::Parse(server->Handle({.url = address.AsString()}).body);
    // The time comes from the test's clock, so it can be compared to the second.
    EXPECT_THAT(time.At("currentTime").AsString(), testing::StartsWith("2024-05-01T23:59:59"));

    // The public address ends in a slash, and the result must still have just one before "time".
    server.emplace(ServerOptions{.assetsFolder = folder, .publicUrl = "https://eggs.example/"});
    EXPECT_EQ(Ask("GetGameConfiguration")["WorldTimeConfiguration"]["WorldTimeApiURL"], "https://eggs.example/time");
}

TEST_F(ServerTest, TheVersionRisesWithTheContentAndSavesReportIt)
{
    const Json record = Load(Join("ann"));
    const int first = Ask("GetGameConfiguration").At("Version").AsInt();
    // The same content after a restart keeps its number, so the version has to outlive the server.
    Restart();
    EXPECT_EQ(Save(record), std::to_string(first));

    // The Version in the overrides is ignored: the answer is first + 1, not 0.
    Override(R"({"Version": 0, "WorldsConfiguration": {"AmountOfWorlds": 7}, "BackendRules": {"ReportsKept": 1}})");
    EXPECT_EQ(Save(record), std::to_string(first + 1));

    // Cut off in the middle, as if read while being written. A running server goes on with the
    // last good overrides and their version, but a starting one has none to fall back on and
    // throws.
    Override(R"({"WorldsConfiguration": {"Amou)");
    const Json document = Ask("GetGameConfiguration");
    EXPECT_EQ(document.At("Version"), first + 1);
    EXPECT_EQ(document.At("WorldsConfiguration").At("AmountOfWorlds"), 7);
    // These rules are for the server itself and don't go out to the game.
    EXPECT_FALSE(document.Contains("BackendRules"));
    EXPECT_THROW(Restart(), std::runtime_error);

    // Restart destroyed the old server before the new one threw, so there is none to ask until the
    // next Restart. The content is that of the beginning again, yet the number goes up and not
    // back to first.
    Override("{}");
    Restart();
    EXPECT_EQ(Save(record), std::to_string(first + 2));
}

// Read again for every save, they would keep all the others waiting behind it.
TEST_F(ServerTest, TheFilesAreReadOnceAndTheOverridesAgainWhenTheyChange)
{
    Write("settings/EnergyConfiguration.json", R"({"MaxEnergy": 30})");
    const Json record = Load(Join("ann"));
    Write("settings/EnergyConfiguration.json", "broken");
    // Removes the link and not the shipped data it points to, since remove doesn't follow symbolic
    // links.
    std::filesystem::remove(folder / "backend");
    EXPECT_EQ(Load(Join("bob")).At("EnergyNamespace").At("Energy"), 30);
    EXPECT_EQ(Save(record), Ask("GetGameConfiguration").At("Version").ToString());

    // The override is merged with the settings kept in memory, so the broken file does no harm.
    Override(R"({"EnergyConfiguration": {"MaxEnergy": 44}})");
    EXPECT_EQ(Load(Join("cy")).At("EnergyNamespace").At("Energy"), 44);
}

TEST_F(ServerTest, AnOverriddenClassGoesOutWholeWithTheOverridesOnTop)
{
    Write("settings/EnergyConfiguration.json", R"({"MaxEnergy": 30, "EnergyFillDuration": 120})");
    Write("settings/LevelsConfiguration.json", R"({"BaseExp": 100})");
    Override(R"({"EnergyConfiguration": {"MaxEnergy": 40}, "WorldsConfiguration": {"AmountOfWorlds": 2}})");
    const Json document = Ask("GetGameConfiguration");
    // EnergyFillDuration comes from the file and MaxEnergy from the override. LevelsConfiguration
    // has no override and is left out.
    EXPECT_EQ(document.At("EnergyConfiguration"), Json::Parse(R"({"MaxEnergy": 40, "EnergyFillDuration": 120})"));
    EXPECT_EQ(document.At("WorldsConfiguration"), Json::Parse(R"({"AmountOfWorlds": 2})"));
    EXPECT_FALSE(document.Contains("LevelsConfiguration"));
}

TEST_F(ServerTest, TheOperatorClosesWorldsAndRetiresVersions)
{
    EXPECT_EQ(Post("VersionValidation", {{"Version", "v0.1.0"}}), "true");
    Override(R"({"BackendRules": {"OldestClientVersion": "1.9.0", "WorldStatus": {"2": "maintenance"}}})");
    // Versions compare part by part as numbers: a missing part counts as 0, so v1.9 equals 1.9.0,
    // and 10 is above 9 although it would sort before it as text.
    for (const auto& [version, valid] : {std::pair("v1.8.9", "false"), {"v1.9", "true"}, {"v1.10.0", "true"}})
        EXPECT_EQ(Post("VersionValidation", {{"Version", version}}), valid) << version;
    EXPECT_EQ(Post("GetServerStatus", {{"Server", 1}}), "online");
    EXPECT_EQ(Post("GetServerStatus", {{"Server", 2}}), "maintenance");
}

TEST_F(ServerTest, ADatabaseFromALaterVersionIsLeftAlone)
{
    // SQLite keeps user_version in the database file, so the next server to open it finds the
    // number there.
    OpenDatabase().Run("PRAGMA user_version = 1000");
    EXPECT_THROW(Restart(), std::runtime_error);
}

TEST_F(ServerTest, TheFilterMasksWordsAndLeavesTheRestByteForByte)
{
    // A plus is a space, and a percent sign without two digits stays as it is. Short words are
    // masked only when they stand alone, so "classy" passes, but an underscore or a digit ends a
    // word. In the last case the whole run of eight letters is masked and the 9 stays.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"A%20classy%20cocktail%0A%26%3F%2B%22%F0%9F%A5%9A+100%", "A classy cocktail\n&?+\"🥚 100%"},
        {"Oh%20SHIT,%20my_ass!", "Oh ****, my_***!"},
        {"xFuckerx9", "********9"},
    };
    for (const auto& [query, result] : cases) {
        const Response response = server->Handle({.url = "/service/json?context=x&text=" + query + "&more=y"});
        EXPECT_EQ(Json::Parse(response.body).At("result"), result);
    }
}

TEST_F(ServerTest, SinksKeepOnlyTheNewestAndTheLogChecksItsKey)
{
    Override(R"({"BackendRules": {"ReportsKept": 2, "MaxReportLength": 12},
                 "CoralogixConfiguration": {"PrivateKey": "sesame"}})");
    const auto log = [&](const std::string& key) {
        return server->Handle({"POST", "/logs", {{"authorization", "Bearer " + key}}, R"([{"text":"oops"}])"}).status;
    };
    EXPECT_EQ(log("guess"), 401);
    EXPECT_EQ(log("sesame"), 200);
    Post("SendAnalytics", {{"Raws", Json::Parse(R"([{"n":1}, {"n":2}, {"n":3}])")}});
    // Each sink keeps its own two newest, so the log's entry survives three reports from the other
    // one. It is cut to 12 characters, and there is one of it because the refused call stored
    // nothing.
    EXPECT_THAT(Select("SELECT entry FROM reports ORDER BY id"),
        testing::ElementsAre(R"({"text":"oop)", R"({"n":2})", R"({"n":3})"));
}

} // namespace
} // namespace Backend
