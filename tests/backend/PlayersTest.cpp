/*
 * Creates, loads, saves and renames players, and checks what other players get to see of them. A
 * record is stored as the text that the client sent, while a summary is drawn from it for the
 * world's list; a save whose name or summary doesn't pass is refused as a whole. Tests therefore
 * compare the stored record before and after a refusal. Some write to the database directly to set
 * up faults or older data that the requests would not let in.
 */
#include "backend/BackendTest.h"
#include "backend/PlayerRecord.h"

#include <fmt/core.h>

namespace Backend {
namespace {

using PlayersTest = BackendTest;

TEST_F(PlayersTest, ANewPlayerFollowsTheGameSettings)
{
    // The boss egg must be missing from the new collection, and the others come back ordered by
    // id, with egg 1 unlocked at level 1 and egg 5 locked at level 0.
    Write("settings/CollectionConfiguration.json", R"({"GameEggsCollection": [
        {"ID": 5, "Type": "Water"}, {"ID": 9, "Type": "Boss"}, {"ID": 1, "Type": "Fire"}]})");
    // Two conditions make two slots: egg 1 takes the first, and the second is empty, shown by the
    // id -1.
    Write("settings/InventoryConfiguration.json", R"({"SlotsCondition": [{}, {}]})");
    Write("settings/SpritesConfiguration.json", R"({"AvatarsFrameColors": ["#123456", "#FFFFFF"]})");
    Write("settings/EnergyConfiguration.json", R"({"MaxEnergy": 30})");
    // An override wins over the settings file, so the new player starts with 44 energy and not 30.
    Override(R"({"EnergyConfiguration": {"MaxEnergy": 44}})");

    const Account ann = Join("ann", 2);
    Json record = Load(ann, 2);
    EXPECT_EQ(record.AsObject().size(), 28u);
    EXPECT_EQ(record["ProfileNamespace"]["UserId"], ann.id);
    EXPECT_EQ(record["ProfileNamespace"]["Server"], 2);
    EXPECT_EQ(record["ProfileNamespace"]["FrameId"], "#123456");
    EXPECT_EQ(record["EnergyNamespace"]["Energy"], 44);
    EXPECT_EQ(record["IdleRewardsNamespace"]["LastIdleRewardsClaimedTimestamp"], now);

    Json& collection = record["CollectionNamespace"];
    EXPECT_EQ(collection["Eggs"].ToString(),
        R"({"1":{"state":{"id":1,"isUnlocked":true,"shards":0,"stars":0,"level":1,"exp":0}},)"
        R"("5":{"state":{"id":5,"isUnlocked":false,"shards":0,"stars":0,"level":0,"exp":0}}})");
    EXPECT_EQ(collection["EggSlots"].ToString(), R"([{"Status":"Busy","EggId":1},{"Status":"Empty","EggId":-1}])");
    EXPECT_EQ(collection["ActiveEggs"], Base::JsonArray{collection["Eggs"]["1"]});
}

TEST_F(PlayersTest, TheShippedDataMakesAPlayer)
{
    // Replaces the fixture's server, and with it the test settings, by one that reads the assets
    // folder of the build.
    server.emplace(ServerOptions{.assetsFolder = EGG_ASSETS_DIR});
    EXPECT_EQ(Load(Join("ann"))["LevelNamespace"]["Level"], 1);
}

TEST_F(PlayersTest, CreatingNeverOverwritesAndWorldsStayApart)
{
    const Account ann = Join("ann");
    Json record = Load(ann);
    record["LevelNamespace"]["Level"] = 12;
    Save(record);

    const auto create = [&](std::string_view account, int world) {
        return Ask("CreatePlayer", {{"UserId", account}, {"Server", world}});
    };
    // Creating a player who exists answers with the stored record, still at level 12, and not with
    // a fresh one.
    EXPECT_EQ(create(ann.id, 1), (JsonObject{{"Status", "Succeed"}, {"Data", record}}));
    // The same account gets a fresh record in world 2, at level 1.
    EXPECT_EQ(create(ann.id, 2)["Data"]["LevelNamespace"]["Level"], 1);
    EXPECT_EQ(create(ann.id, 0).At("Status"), "Failed");
    // The hashed id, which summaries show to others, does not pass for the account's own id.
    EXPECT_EQ(create(ann.hashId, 1).At("Status"), "Failed");
    EXPECT_EQ(Load(ann), record);
}

TEST_F(PlayersTest, ASaveComesBackByteForByteAndOnlyARecordReplacesIt)
{
    const Account ann = Join("ann");
    // Builds text that parsing and writing again could change: a number with a trailing zero, one
    // too large for a double, uneven spacing, and the same letter once escaped and once plain.
    const auto recordOf = [](const std::string& account, const std::string& world) {
        return R"({"Z": [1.50, 1e400], "ProfileNamespace": {"UserId": ")" + account + R"(", "Server": )" + world +
            R"(, "Name": "\u00e9 é"}})";
    };
    const std::string text = recordOf(ann.id, "1");
    Restart(); // An offline copy is posted before the log-in.
    Post("SavePlayerData", {{"PlayerData", text}});

    // An object without a profile, a text that lacks its last brace, a world that does not exist
    // and an id that is no account's.
    for (const std::string& bad :
        {std::string("{}"), text.substr(0, text.size() - 1), recordOf(ann.id, "0"), recordOf(ann.hashId, "1")})
        EXPECT_THAT(Post("SavePlayerData", {{"PlayerData", bad}}), testing::StartsWith("Failed")) << bad;

    Restart();
    // The answer is compared as text, so a single changed space would fail.
    EXPECT_EQ(Post("LoadPlayerData", {{"UserID", ann.id}, {"Server", 1}}), text);
    EXPECT_THAT(Post("LoadPlayerData", {{"UserID", ann.id}, {"Server", 2}}), testing::StartsWith("Failed"));
}

TEST_F(PlayersTest, ASaveThatCannotBeWrittenIsNotAcknowledged)
{
    const Account ann = Join("ann");
    const Json before = Load(ann);
    Json after = before;
    after["LevelNamespace"]["Level"] = 2;

    // The version is written after the record, so the fault strikes halfway.
    Override(R"({"WorldsConfiguration": {}})");
    // Makes each update of the configuration table fail. RAISE(FAIL) ends the statement but does
    // not roll back the transaction, so the server has to undo the record that it wrote just
    // before.
    OpenDatabase().Run("CREATE TRIGGER fault BEFORE UPDATE ON configuration BEGIN SELECT RAISE(FAIL, 'full'); END");
    // The failure must reach the client as status 500, since an answer of success would promise a
    // save that is not there.
    EXPECT_EQ(PostBody(Envelope("SavePlayerData", {{"PlayerData", after.ToString()}})).status, 500);
    EXPECT_EQ(Load(ann), before);
}

TEST_F(PlayersTest, RenamingAnswersEachCallerInItsOwnForm)
{
    const Account ann = Join("ann");
    // With an empty current name the answer is a bare word, Success or Failed. With a current name
    // it is an object with a status and a reason, and the reason is empty on success.
    const auto rename = [&](const Account& account, int world, std::string_view current, std::string_view name) {
        return Post("SavePlayerName",
            {{"UserID", account.id}, {"Server", world}, {"CurrentName", current}, {"NewName", name}});
    };
    rename(Join("bob"), 1, "", "Bob");
    // Cy lives in world 2, so the name is still free for ann in world 1.
    rename(Join("cy", 2), 2, "", "Cy");

    // The length limit counts characters and not bytes, as each é takes two bytes in UTF-8. A name
    // of spaces is as bad as an empty one, and " bOB " counts as Bob, so outer spaces and case
    // don't make a name new.
    const std::pair<std::string, bool> cases[] = {{"éééééééééééééééé", true}, {"Cy", true}, {"", false}, {"   ", false},
        {"Seventeen letters", false}, {"two\nlines", false}, {"Bob", false}, {" bOB ", false}};
    for (const auto& [name, accepted] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(rename(ann, 1, "", name), accepted ? "Success" : "Failed");
        // Asks for the same name a second time. An accepted name is ann's own by now, and that
        // must not count as taken.
        const Json answer = Json::Parse(rename(ann, 1, "Old", name));
        EXPECT_EQ(answer.At("status") == "Succeed", accepted);
        EXPECT_EQ(answer.At("reason") == "", accepted);
    }
    // Cy was the last name accepted; the refused ones after it changed nothing.
    EXPECT_EQ(Load(ann)["ProfileNamespace"]["Name"], "Cy");
}

TEST_F(PlayersTest, SummariesFollowTheLastSaveInTheFormThatTheGameReads)
{
    Write("settings/SpritesConfiguration.json", R"({"AmountOfAvatars": 29})");
    EXPECT_EQ(Post("GetPlayersMetadata", {{"Server", 1}}), R"({"data":{}})");
    const Account ann = Join("ann");
    Join("bob");
    Join("cy", 2);

    // Differs on purpose from what a summary holds: a level written as 7.0, lower-case avatar and
    // frame names, no DodgeChance, and members that don't belong in a summary.
    Json record = Json::Parse(R"({
        "ProfileNamespace": {"Name": "A\"nn", "Server": 1, "AvatarId": "avatar4", "FrameId": "#FF0000",
                             "AvatarFrameType": "gold"},
        "LevelNamespace": {"Level": 7.0},
        "DuelsNamespace": {"Progression": {"Progress": 31}, "PVPDamage": 2.5, "PVEDamage": 9, "PVPHealth": 40,
                           "DoubleDamageChance": 3, "TripleDamageChance": 2},
        "CollectionNamespace": {"ActiveEggs": [{"state": {"id": 4, "stars": 12, "x": 1}, "big": "junk"}]}})");
    record["ProfileNamespace"]["UserId"] = ann.id;
    Save(record);

    // The level becomes a whole 7, the names get their capitals, the egg's state keeps just id and
    // stars, the damage is the PVP one and the missing DodgeChance becomes 0.
    Json expected = Json::Parse(R"({
        "name": "A\"nn", "level": 7, "progress": 31, "avatarID": "Avatar4", "frameID": "#FF0000", "frameType": "Gold",
        "eggs": [{"state": {"id": 4, "stars": 12}}],
        "ownerData": {"Health": 40, "Damage": 2.5, "DoubleDamageChance": 3, "TripleDamageChance": 2, "DodgeChance": 0}})");
    expected["hashUserId"] = ann.hashId;
    const auto summaries = [&] { return Ask("GetPlayersMetadata", {{"Server", 1}}).At("data"); };
    // Ann and bob; cy plays in world 2.
    EXPECT_EQ(summaries().AsObject().size(), 2u);
    EXPECT_EQ(summaries().At(ann.hashId), expected);

    // Each of these would make every client refuse the world's summaries, or break its duels.
    const std::pair<std::string, std::string> unfit[] = {
        {"/LevelNamespace/Level", "2.5"},
        {"/LevelNamespace/Level", "1e300"},
        {"/LevelNamespace/Level", "3000000000"},
        {"/LevelNamespace/Level", R"("7")"},
        {"/DuelsNamespace/Progression/Progress", "-1"},
        {"/ProfileNamespace/AvatarId", R"("Avatar30")"},
        {"/ProfileNamespace/AvatarId", R"("Avatar4x")"},
        {"/ProfileNamespace/AvatarFrameType", R"("Shiny")"},
        {"/ProfileNamespace/FrameId", "[]"},
        {"/CollectionNamespace/ActiveEggs", R"({"state": {}})"},
        {"/CollectionNamespace/ActiveEggs",
            Base::Json(Base::JsonArray(21, *record.FindPointer("/CollectionNamespace/ActiveEggs/0"))).ToString()},
        {"/CollectionNamespace/ActiveEggs", R"([{"state": {"id": 4.5}}])"},
        {"/CollectionNamespace/ActiveEggs", R"([{"state": {"id": 4, "stars": 13}}])"},
        {"/CollectionNamespace/ActiveEggs", R"([{"state": {"id": 4, "level": 2.5}}])"},
        {"/CollectionNamespace/ActiveEggs", R"([7])"},
        {"/DuelsNamespace/PVPHealth", R"("Infinity")"},
        {"/DuelsNamespace/PVPHealth", "1e400"},
        {"/DuelsNamespace/PVPDamage", "-3"},
        {"/DuelsNamespace/DodgeChance", "101"},
    };
    // Puts one unfit value at a time into the good record. The limits show in the pairs: avatar 30
    // of 29, a level of 3000000000 that a 32-bit int can't hold, 13 stars where 12 passed, and 21
    // active eggs.
    for (const auto& [pointer, value] : unfit) {
        SCOPED_TRACE(pointer + " " + value);
        Json odd = record;
        odd.SetPointer(pointer, Json::Parse(value));
        odd["LevelNamespace"]["Exp"] = 1; // Something that a refusal must not keep either.
        // The refusal names the member at fault by its path without the leading slash, as in
        // "Failed: LevelNamespace/Level".
        EXPECT_THAT(Save(odd), testing::StartsWith("Failed: " + pointer.substr(1)));
        EXPECT_EQ(Load(ann), record);
    }
    // The summary is still that of the last accepted save.
    EXPECT_EQ(summaries().At(ann.hashId), expected);
}

// The save's check reads a record from the parser's events, keeping only the members that it looks at: whatever the
// text, it must come to what the whole record's tree does.
TEST_F(PlayersTest, TheCheckOfASaveReadsTheRecordAsItsWholeTreeWould)
{
    const Account ann = Join("ann");
    const std::string full = Load(ann).ToString();
    // Puts into one string all that the server would learn from a record: whether it parsed, its
    // profile, and its summary or the error that stopped it. Equal strings then mean that both
    // ways of reading agree, even on the wording of an error.
    const auto outcome = [](const std::optional<Json>& record) {
        if (!record)
            return std::string("not JSON");
        const std::optional<Profile> profile = ReadProfile(*record);
        std::string seen = profile ? fmt::format("{} {} {}; ", profile->account, profile->world, profile->name)
                                   : std::string("no profile; ");
        try {
            seen += Summarise(*record, {.avatars = 29}).ToString();
        } catch (const Base::JsonError& error) {
            seen += error.what();
        }
        return seen;
    };
    // Leaves the profile's object open, so that each case can add members to it before closing it.
    const std::string profile = R"("ProfileNamespace": {"UserId": "u", "Server": 2, "Name": "N\u00e9\"d")";
    // Cases where a reader of events could stray from the tree: members that occur twice, escaped
    // names, names with a slash that look like a path, arrays where objects belong, text cut short
    // or followed by more, a byte that is not UTF-8, and nesting about as deep as MaxDepth.
    const std::string cases[] = {
        full,
        "{" + profile + R"(, "AvatarId": "avatar3"}, "LevelNamespace": {"Level": 2.5, "Level": 4}})",
        "{" + profile + R"(}, "ProfileNamespace": {"UserId": "v", "Server": 3}})",
        "{" + profile + R"(, "Other": {"Name": 5, "x": ["\"", {}]}, "FrameId": [1]}})",
        R"({"Profile\u004eamespace": {"UserId": "u", "Server": 1, "Level\/Name": {}}, "ProfileNamespace/Name": 5})",
        R"({"ProfileNamespace": [{"UserId": "u", "Server": 1}], "LevelNamespace": 7, "DuelsNamespace": null})",
        "{" + profile + R"(}, "DuelsNamespace": {"Progression": [{"Progress": -1}], "DodgeChance": "1e2"}})",
        "{" + profile + R"(}, "CollectionNamespace": {"ActiveEggs": [{"state": {"id": 4, "big": [{"a": 1}]}},
            {"state": {"id": 5, "stars": 12}, "state": {"id": 6, "stars": 13}}]}})",
        "{" + profile + R"(, "AvatarFrameType": 3}, "LevelNamespace": {"Level": 1e2}, "x": 1e400})",
        R"([{"ProfileNamespace": {"UserId": "u", "Server": 1}}])",
        R"("ProfileNamespace")",
        "",
        " ",
        full + " {}",
        full.substr(0, full.size() - 1),
        "{" + profile + R"(}, "y": ")" + "\xff" + R"("})",
        "{" + profile + R"(}, "y": )" + std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']') + "}",
        "{" + profile + R"(}, "y": )" + std::string(Json::MaxDepth + 1, '[') + std::string(Json::MaxDepth + 1, ']') +
            "}",
    };
    for (const std::string& text : cases) {
        // Cut to 200 characters, since whole records and deep nesting would swamp the failure
        // message.
        SCOPED_TRACE(text.substr(0, 200));
        // The tree's outcome is the measure, also for text that is not JSON: both must then refuse
        // it.
        EXPECT_EQ(outcome(SkimRecord(text)), outcome(Json::TryParse(text)));
    }
    // It is the profile and the summary, not the rest of the record.
    const Json skimmed = *SkimRecord(full);
    // At most the profile, level, duels and collection members are left at the top.
    EXPECT_LE(skimmed.AsObject().size(), 4u);
    EXPECT_FALSE(skimmed.Contains("EnergyNamespace"));
    EXPECT_EQ(skimmed.At("ProfileNamespace").At("UserId"), ann.id);
}

// Stored before summaries were checked, such a record is kept, and the player is told why the name must wait.
TEST_F(PlayersTest, ARecordThatCannotBeSummarisedIsNotRenamed)
{
    const Account ann = Join("ann");
    // Goes past the check on saving, which would refuse a level of 2.5.
    OpenDatabase().Run("UPDATE players SET record = json_set(record, '$.LevelNamespace.Level', 2.5)");
    const Json before = Load(ann);
    // The current name is not empty, so the answer is an object that can carry a reason.
    const Json answer = Json::Parse(
        Post("SavePlayerName", {{"UserID", ann.id}, {"Server", 1}, {"CurrentName", "Old"}, {"NewName", "Ann"}}));
    EXPECT_EQ(answer.At("status"), "Failed");
    EXPECT_NE(answer.At("reason"), "");
    EXPECT_EQ(Load(ann), before);
}

TEST_F(PlayersTest, ASaveRenamesOnlyByTheRulesOfRenaming)
{
    const Account ann = Join("ann");
    const Account bob = Join("bob");
    Post("SavePlayerName", {{"UserID", bob.id}, {"Server", 1}, {"CurrentName", ""}, {"NewName", "Bob"}});
    const Json before = Load(ann);
    // Bob's name in other letters or with a space in front, no name, one that is far too long and
    // one with a control character. A save must refuse them just as a rename does.
    for (const std::string& name :
        {std::string("BOB"), std::string(" bob"), std::string(), std::string(300, 'x'), std::string("tab\there")}) {
        Json renamed = before;
        renamed["ProfileNamespace"]["Name"] = name;
        EXPECT_THAT(Save(renamed), testing::StartsWith("Failed")) << name;
    }
    EXPECT_EQ(Load(ann), before);

    Json renamed = before;
    renamed["ProfileNamespace"]["Name"] = "Ann";
    renamed["LevelNamespace"]["Level"] = 3;
    EXPECT_THAT(Save(renamed), testing::Not(testing::StartsWith("Failed")));
    // The second save carries a name that is already ann's own, which must not count as taken.
    EXPECT_THAT(Save(renamed), testing::Not(testing::StartsWith("Failed")));
    EXPECT_EQ(Load(ann), renamed);
}

} // namespace
} // namespace Backend
