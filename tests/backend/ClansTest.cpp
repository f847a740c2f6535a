/*
 * Tests the clans of the backend through the requests a game would send: founding, joining, ranks,
 * abilities, experience, rank stars and leaving. The fixture signs up five players, and FoundOwls
 * gives four of them their parts around one clan. Most tests send a request and then fetch the
 * table of clans anew, so they judge what the server keeps and not just what it answers. Many
 * requests are sent twice, because a repeat must succeed without doing its work again.
 */
#include "backend/BackendTest.h"

namespace Backend {
namespace {

class ClansTest : public BackendTest {
protected:
    // Runs after the five accounts below have joined, as members are built before SetUp. The
    // prices of 5 and 3 and the base of 100 carry the sums in the test of abilities.
    void SetUp() override
    {
        Write("settings/ClanConfiguration.json", R"({"ExpBase": 100, "ExpFactor": 1.5, "ClanAbilitiesConfigData":
            {"Data": [{"Type": "PVPDamage", "Price": 5}, {"Type": "PVPHealth", "Price": 5},
                      {"Type": "PVEDamage", "Price": 3}, {"Type": "PVEHealth", "Price": 3}]}})");
    }

    Json Clan(const Account& who, std::string_view key, JsonObject value)
    {
        // TryAdd keeps what the caller has set, so a test can name another clan, while a plain
        // request goes to Owls in world 1.
        value.TryAdd("Server", 1);
        value.TryAdd("UserId", who.id);
        value.TryAdd("ClanName", "Owls");
        return Ask(key, std::move(value));
    }

    Json Create(const Account& who, std::string_view name, bool isOpen = false, std::string_view icon = "ClanBadge2")
    {
        return Clan(who, "CreateClan",
            {{"Name", name}, {"Description", "Hoot"}, {"Icon", icon}, {"LevelRequire", 1}, {"IsOpen", isOpen},
                {"HashUserId", who.hashId}});
    }

    // The acting player is given by the account id, the target by the hashed id, which is also the
    // form the clan's lists use.
    Json Target(const Account& who, std::string_view key, const Account& target)
    {
        return Clan(who, key, {{"TargetUserId", target.hashId}});
    }

    Json Table() { return Ask("GetClans", {{"Server", 1}}); }
    Json Owls() { return Table()["Teams"]["Owls"]; }

    // Ann leads the closed clan Owls, with Bob as co-leader and Cy as a plain member; Dee has applied.
    void FoundOwls()
    {
        // The order matters: a player must have applied before being accepted, and must be a
        // member before being promoted.
        Create(ann, "Owls");
        for (const Account* member : {&bob, &cy, &dee})
            Clan(*member, "ApplyToClan", {{"PlayerLevel", 1}});
        Target(ann, "AcceptClanApplication", bob);
        Target(ann, "AcceptClanApplication", cy);
        Target(ann, "PromoteToClanCoLeader", bob);
    }

    Account ann = Join("ann");
    Account bob = Join("bob");
    Account cy = Join("cy");
    Account dee = Join("dee");
    Account eve = Join("eve");
};

TEST_F(ClansTest, ANewClanHasItsLeaderInEveryListAndItsAbilitiesAtOne)
{
    Json created = Create(ann, "Owls");
    EXPECT_EQ(created["status"], "success");
    Json& owls = created["data"]["Teams"]["Owls"];
    EXPECT_EQ(owls["Leader"], ann.hashId);
    // The leader also stands among the co-leaders and the members, so code that walks either list
    // meets the leader too.
    EXPECT_EQ(owls["CoLeaders"], Base::JsonArray{ann.hashId});
    EXPECT_EQ(owls["Members"], Base::JsonArray{ann.hashId});
    EXPECT_EQ(owls["XPDistribution"], (JsonObject{{ann.hashId, 0}}));
    EXPECT_EQ(owls["Abilities"]["PVEHealthLevel"], 1);
    EXPECT_EQ(created["data"]["Players"][ann.hashId], "Owls");
    EXPECT_EQ(Create(ann, "Owls")["status"], "success") << "a repeat finds its work done";
    EXPECT_EQ(Table()["Teams"].AsObject().size(), 4u) << "three of the house's and one";
}

TEST_F(ClansTest, ALonePlayerFindsOpenClansToJoin)
{
    Json teams = Table()["Teams"];
    ASSERT_FALSE(teams.AsObject().empty());
    // Taken from the table, so the test does not depend on the name of a clan the server sets up
    // itself.
    const std::string name = teams.AsObject().begin()->key;
    EXPECT_EQ(teams[name]["IsOpen"], true);
    EXPECT_EQ(Clan(ann, "JoinClan", {{"ClanName", name}, {"PlayerLevel", 1}})["status"], "success");
    EXPECT_EQ(Table()["Players"][ann.hashId], name);
    // Nobody has joined in world 2, so these six are the members of the house's own clans. The
    // join in world 1 does not show here.
    EXPECT_EQ(Ask("GetClans", {{"Server", 2}})["Players"].AsObject().size(), 6u) << "each world has its own";
}

TEST_F(ClansTest, NamesAndBadgesAreChecked)
{
    // Bob's clan makes the name " owls " taken, as spaces around it and the case of letters do not
    // count. The other names are blank, broken by a new line or too long at 21 characters; the
    // last three cases have a good name and a wrong badge. Ann stays without a clan throughout, so
    // that cannot be what refuses her.
    Create(bob, "Owls");
    for (const auto& [name, icon] : std::vector<std::pair<std::string, std::string>>{{"  ", "ClanBadge1"},
             {" owls ", "ClanBadge1"}, {"Bad\nname", "ClanBadge1"}, {std::string(21, 'x'), "ClanBadge1"},
             {"Larks", "ClanBadge17"}, {"Larks", "Gems"}, {"Larks", ""}})
        EXPECT_EQ(Create(ann, name, false, icon)["status"], "failed") << name << " " << icon;
    // Six players of the house's clans and Bob; Ann would be the eighth.
    EXPECT_EQ(Table()["Players"].AsObject().size(), 7u);
}

TEST_F(ClansTest, ForbiddenRequestsChangeNothing)
{
    FoundOwls();
    // One snapshot serves all cases, since none of them may change the table.
    const Json before = Table();
    struct Case {
        const Account* actor;
        std::string key;
        JsonObject value;
    };
    const auto target = [](const Account& who) { return JsonObject{{"TargetUserId", who.hashId}}; };
    const JsonObject requirements{{"Description", "Mine"}, {"LevelRequire", 9}, {"IsOpen", true}};
    // A plain member may not manage the clan, and a co-leader may not touch the leader, hand out
    // ranks or set requirements. The leader may not kick or demote herself, and can hand the lead
    // only to a co-leader, so Cy is refused. Eve never applied, so she can be neither accepted nor
    // promoted. Ability level 2 is ahead of the real level 1, Ann already has a clan, and Dee
    // cannot walk into a closed one.
    const std::vector<Case> cases{
        {&cy, "AcceptClanApplication", target(dee)},
        {&cy, "DeclineClanApplication", target(dee)},
        {&cy, "KickPlayerFromClan", target(bob)},
        {&cy, "PromoteToClanCoLeader", target(cy)},
        {&cy, "SetClanRequirements", requirements},
        {&cy, "UpgradeClanAbility", {{"AbilityType", "PVEDamage"}, {"CurrentLevel", 1}}},
        {&bob, "KickPlayerFromClan", target(ann)},
        {&bob, "PromoteToClanCoLeader", target(cy)},
        {&bob, "PromoteToClanLeader", target(bob)},
        {&bob, "DemoteClanCoLeader", target(ann)},
        {&bob, "SetClanRequirements", requirements},
        {&ann, "KickPlayerFromClan", target(ann)},
        {&ann, "DemoteClanCoLeader", target(ann)},
        {&ann, "PromoteToClanLeader", target(cy)},
        {&ann, "PromoteToClanCoLeader", target(eve)},
        {&ann, "AcceptClanApplication", target(eve)},
        {&ann, "UpgradeClanAbility", {{"AbilityType", "PVEDamage"}, {"CurrentLevel", 2}}},
        {&ann, "JoinClan", {{"ClanName", "Sunny Side"}, {"PlayerLevel", 1}}},
        {&dee, "JoinClan", {{"PlayerLevel", 1}}},
        {&eve, "KickPlayerFromClan", target(cy)},
        {&eve, "AcceptClanApplication", target(dee)},
        {&eve, "SetClanRequirements", requirements},
        {&eve, "DeleteClan", {}},
        {&eve, "AddClanXP", {{"XP", 50}}},
        {&eve, "RankUpClan", {{"DeviceIdentifier", "eve"}}},
        {&eve, "RankUpClan", {{"DeviceIdentifier", "device of nobody"}}},
    };
    for (const Case& test : cases) {
        Json answer = Clan(*test.actor, test.key, test.value);
        EXPECT_EQ(answer["status"], "failed") << test.key << " " << answer;
        EXPECT_FALSE(answer["reason"].AsString().empty());
        EXPECT_EQ(Table(), before) << test.key;
    }
}

TEST_F(ClansTest, OfficersManageTheClanAndRepeatsAreSafe)
{
    FoundOwls();
    // In the second round Dee is already in, Cy is already out and Ann no longer leads. The
    // requests still succeed, because what they ask for is already so.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(Target(bob, "AcceptClanApplication", dee)["status"], "success");
        EXPECT_EQ(Target(bob, "KickPlayerFromClan", cy)["status"], "success");
        EXPECT_EQ(Target(ann, "PromoteToClanLeader", bob)["status"], "success");
    }
    Json owls = Owls();
    EXPECT_EQ(owls["Members"], (Base::JsonArray{ann.hashId, bob.hashId, dee.hashId}));
    EXPECT_EQ(owls["Leader"], bob.hashId);
    // The former leader stays on as a co-leader.
    EXPECT_EQ(owls["CoLeaders"], (Base::JsonArray{ann.hashId, bob.hashId}));
    // Cy's share went with him and Dee got one, so the shares match the three members.
    EXPECT_EQ(owls["XPDistribution"].AsObject().size(), 3u);

    // A null description is stored as an empty text.
    Clan(bob, "SetClanRequirements", {{"Description", nullptr}, {"LevelRequire", 4}, {"IsOpen", true}});
    owls = Owls();
    EXPECT_EQ(owls["Description"], "");
    EXPECT_EQ(owls["LevelRequire"], 4);
    EXPECT_EQ(owls["IsOpen"], true);
    // The request claims level 9, which would meet the required 4, but the server goes by the
    // level it has stored.
    EXPECT_EQ(Clan(cy, "JoinClan", {{"PlayerLevel", 9}})["status"], "failed") << "level 1 on the backend";
}

TEST_F(ClansTest, AbilitiesSpendTheClansPoints)
{
    Create(ann, "Owls");
    // CurrentLevel says from which level the player wants to rise. Sent again when the ability is
    // at 2, the request is seen as done and costs nothing.
    const JsonObject upgrade{{"AbilityType", "PVPDamage"}, {"CurrentLevel", 1}};
    EXPECT_EQ(Clan(ann, "UpgradeClanAbility", upgrade)["status"], "success") << "5 points at level 1";
    EXPECT_EQ(Clan(ann, "UpgradeClanAbility", upgrade)["status"], "success") << "a repeat";
    EXPECT_EQ(Owls()["Abilities"]["PVPDamageLevel"], 2);
    // The first upgrade took all 5 points, so even a price of 3 is too much.
    EXPECT_EQ(Clan(ann, "UpgradeClanAbility", {{"AbilityType", "PVEDamage"}, {"CurrentLevel", 1}})["status"], "failed");
    // 101 is just past the base of 100 and lifts the clan to level 2. It now has 10 points in all,
    // of which 5 are spent, and the remaining 5 cover the price of 3.
    Clan(ann, "AddClanXP", {{"XP", 101}});
    EXPECT_EQ(Owls()["XP"], 101);
    EXPECT_EQ(Owls()["XPDistribution"][ann.hashId], 101);
    EXPECT_EQ(Clan(ann, "UpgradeClanAbility", {{"AbilityType", "PVEDamage"}, {"CurrentLevel", 1}})["status"], "success")
        << "level 2 brings 5 more";
}

TEST_F(ClansTest, ALeavingLeaderHandsOverAndTheLastOneOutClosesTheClan)
{
    FoundOwls();
    // With other members left, DeleteClan only takes the leader out, and the clan lives on.
    EXPECT_EQ(Clan(ann, "DeleteClan", {})["status"], "success");
    Json owls = Owls();
    EXPECT_EQ(owls["Leader"], bob.hashId) << "a co-leader comes first";
    EXPECT_EQ(owls["Members"], (Base::JsonArray{bob.hashId, cy.hashId}));
    EXPECT_FALSE(Table()["Players"].Contains(ann.hashId));

    // No other co-leader is left now, so the lead falls to a plain member, who enters the list of
    // co-leaders as well.
    Clan(bob, "LeaveClan", {});
    EXPECT_EQ(Owls()["Leader"], cy.hashId);
    EXPECT_EQ(Owls()["CoLeaders"], Base::JsonArray{cy.hashId});
    // The server fills in the world for {0} and the clan's name for {1}, which gives the path that
    // the requests below use.
    Write("settings/ChatConfiguration.json", R"({"ClansChatRef": "Servers/{0}/ClanChats/{1}"})");
    const auto chat = [this](std::string method, std::string body = {}) {
        return server
            ->Handle({.method = std::move(method),
                .url = "http://game.test/realtime/Servers/1/ClanChats/Owls.json",
                .body = std::move(body)})
            .body;
    };
    chat("POST", R"("Hoot")");
    // Shows that the chat exists first; otherwise the final check would pass even if closing the
    // clan left chats alone.
    ASSERT_NE(chat("GET"), "null");
    Clan(cy, "LeaveClan", {});
    EXPECT_EQ(Clan(cy, "LeaveClan", {})["status"], "success") << "a repeat";
    EXPECT_FALSE(Table()["Teams"].Contains("Owls"));
    EXPECT_EQ(chat("GET"), "null") << "its chat went with it";
}

TEST_F(ClansTest, ADeletedAccountLeavesItsClanAsLeavingDoes)
{
    FoundOwls();
    const auto remove = [&](std::string_view who) { Post("DeleteAccount", {{"AuthId", who}}); };
    remove("ann");
    // Dee was only an applicant, so her deletion must withdraw the application.
    remove("dee");
    EXPECT_EQ(Owls()["Leader"], bob.hashId);
    EXPECT_EQ(Owls()["Members"], (Base::JsonArray{bob.hashId, cy.hashId}));
    EXPECT_EQ(Owls()["Applications"], Base::JsonArray());
    EXPECT_FALSE(Table()["Players"].Contains(ann.hashId));
    // This also leaves Bob as the only member, which the last step needs.
    EXPECT_EQ(Target(bob, "KickPlayerFromClan", cy)["status"], "success") << "the new leader leads";

    // A leader deleted before the server knew better is gone from his clan at its next look.
    OpenDatabase().Run("DELETE FROM accounts WHERE auth_id = 'bob'");
    // Bob was the last one in, so taking him out closes the clan.
    EXPECT_FALSE(Table()["Teams"].Contains("Owls"));
}

TEST_F(ClansTest, RankStarsGoToTheDevicesLastAccountsClanOnceAndRunOut)
{
    FoundOwls();
    const auto rankUp = [&] { return Clan(cy, "RankUpClan", {{"DeviceIdentifier", "cy"}})["status"]; };
    // Signs another account in on Cy's device. Cy's own requests stay the same, and only the
    // account last seen on the device changes.
    const auto signIn = [&](std::string_view who) {
        Ask("Authenticate", {{"AuthId", who}, {"Metadata", ""}, {"DeviceIdentifier", "cy"}});
    };
    signIn("eve");
    EXPECT_EQ(rankUp(), "failed") << "eve is the device's now, and in no clan";
    signIn("cy");
    EXPECT_EQ(rankUp(), "success");
    // Half a minute later the same request still counts as the first one and adds no star.
    now += 30'000;
    EXPECT_EQ(rankUp(), "success") << "the answer was lost, and this is the same rank-up again";
    // A star is stored as the time it runs out, 86,400,000 ms after the rank-up. The 30 seconds
    // are taken off again because the repeat must not move that time.
    const std::int64_t first = now - 30'000 + 24 * 3'600'000;
    EXPECT_EQ(Owls()["RanksTimestamp"], Base::JsonArray{first});
    // Now 90 seconds have passed since the first rank-up, and the request counts as a new one.
    now += 60'000;
    EXPECT_EQ(rankUp(), "success");
    EXPECT_EQ(Owls()["RanksTimestamp"], (Base::JsonArray{first, now + 24 * 3'600'000}));
    // The clock stands exactly at the end of the second star, which already counts as over; the
    // first ended 90 seconds before.
    now += 24 * 3'600'000;
    EXPECT_EQ(Owls()["RanksTimestamp"], Base::JsonArray());
}

} // namespace
} // namespace Backend
