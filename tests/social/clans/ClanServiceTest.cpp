/*
 * Runs the clan service and its widgets in a started game whose backend answers can be replaced
 * request by request. A service test prepares an answer, makes a call or taps through the clan
 * tab, steps the game until the task ends, and then compares gems, the clan table and the requests
 * sent. The widget tests build single rows and views from data made on the spot and read their
 * child nodes by name. An answer has to be prepared before the call that asks for it.
 */
#include "social/clans/ClanService.h"

#include "social/chat/ChatService.h"

#include "engine/Runtime.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "platform/Keyboard.h"
#include "player/accounts/UserService.h"
#include "player/analytics/AnalyticsService.h"
#include "player/liveops/LiveOpsService.h"
#include "player/record/CoreCurrencyNamespace.h"
#include "player/record/KGPlayer.h"
#include "player/saving/KGPlayerService.h"
#include "player/worlds/PlayerMetadata.h"
#include "player/worlds/WorldsService.h"
#include "player/worlds/WorldsSignals.h"
#include "shell/links/SocialService.h"
#include "social/clans/ClanSignals.h"
#include "social/clans/view/ClanWidgets.h"
#include "social/leaderboard/view/ClanRankTile.h"
#include "social/mailbox/MailBoxService.h"
#include "support/BackendLine.h"
#include "support/GameTest.h"

namespace {

using namespace Clans;
using Platform::HttpReply;

class ClanServiceTest : public GameTest {
protected:
    void SetUp() override
    {
        EnterHome();
        Play(R"(include common/seen-features.inc
            set /LevelNamespace/Level 27
            set /CoreCurrencyNamespace/Gems 2000)");
    }

    static ClanService& Clans() { return Get<ClanService>(); }
    std::int64_t Gems() { return Get<KGPlayerService>().Player->GetNamespace<CoreCurrencyNamespace>().Gems(); }

    // Steps the game until the task is done or the limit of 30 is reached. A failed assertion
    // leaves only this helper, not the calling test, so tests assert on their own what they
    // dereference next.
    void Finish(Task<> task)
    {
        ASSERT_TRUE(game.StepUntil([&task] { return task.IsDone(); }, 30));
    }

    BackendLine line{game};
};

TEST_F(ClanServiceTest, TheLevelCurveNeedsAtLeastAPointALevel)
{
    // Level n costs 100 * n^1.5 points, cut to a whole number: 100, 282, 519, 800. A level is left
    // only when the points exceed its cost, so 100 stays at level 1 and 101 leaves 1 point at
    // level 2.
    ClanConfiguration& settings = Clans().Configuration;
    settings.expBase = 100;
    settings.expFactor = 1.5f;
    using Level = std::pair<int, std::int64_t>;
    EXPECT_EQ(Clans().CalculateClanLevel(-5), (Level{1, -5}));
    EXPECT_EQ(Clans().CalculateClanLevel(100), (Level{1, 100}));
    EXPECT_EQ(Clans().CalculateClanLevel(101), (Level{2, 1}));
    // The costs come off in turn: 400 - 100 - 282 = 18 at level 3, and 1000 - 100 - 282 - 519 = 99
    // at level 4.
    EXPECT_EQ(Clans().CalculateClanLevel(400), (Level{3, 18}));
    EXPECT_EQ(Clans().CalculateClanLevel(1000), (Level{4, 99}));
    EXPECT_EQ(Clans().GetExpToLevelUp(4), 800);

    settings.expBase = 0;
    // A cost of 0 would never use up the points, so each level takes at least one: 5 points pass
    // four levels and leave 1.
    EXPECT_EQ(Clans().CalculateClanLevel(5), (Level{5, 1}));
}

TEST_F(ClanServiceTest, AnAnswerThatCantBeReadChargesNothingAndKeepsTheTable)
{
    Play(R"(tap ClanTab
        until leaderboard/item_0
        tap createClanButton
        tap createClanNameField
        type "Owls")");
    // Three ways to be unreadable: no JSON at all, a success that brings no data, and a reason of
    // the wrong type.
    for (const std::string answer : {"<html>", R"({"status": "success", "reason": "Done"})", R"({"reason": 1})"}) {
        line.Answer("CreateClan", answer);
        Finish(Clans().CreateClan());
        EXPECT_EQ(Gems(), 2000) << answer;
        EXPECT_EQ(Clans().GetAmountOfClans(), 3) << answer;
        EXPECT_EQ(Clans().GetMyClan(), nullptr) << answer;
    }

    EXPECT_FALSE(Get<Chat::ChatService>().ChannelOf(Chat::ChatType::Clan)) << "no clan, no channel";
    line.Restore("CreateClan");
    // The name typed before is still in the field, so the backend's own answer now creates Owls
    // for 500 gems.
    Finish(Clans().CreateClan());
    ASSERT_NE(Clans().GetMyClan(), nullptr);
    EXPECT_EQ(Get<Chat::ChatService>().ChannelOf(Chat::ChatType::Clan)->PathText(), "Servers/3/ClanChats/Owls");
    EXPECT_EQ(Gems(), 1500);

    line.Answer("RankUpClan", "<html>");
    Finish(Clans().RankUp());
    EXPECT_EQ(Gems(), 1500) << "paid, then given back";
    EXPECT_TRUE(Clans().GetMyClan()->RanksTimestamp.empty());
    EXPECT_EQ(Clans().GetAmountOfClans(), 4);
}

TEST_F(ClanServiceTest, AWorldSwitchForgetsTheClansAndTheMailOfTheLastWorld)
{
    auto& mail = Get<MailBox::MailBoxService>();
    Finish(mail.FetchMails());
    Finish(Clans().JoinClan("Sunny Side", true));
    ASSERT_NE(Clans().GetMyClan(), nullptr);

    // What the last world asked for comes only after the next one has been entered.
    const auto late = [this](const Platform::HttpRequest& request) {
        // World 3 is the one left behind. Its answers take 20 seconds, while those for the next
        // world come at once and so overtake them.
        const bool lastWorld = Base::Json::Parse(request.body).At("value").At("Server") == 3;
        return lastWorld ? game.Serve(request).After(20) : game.Serve(request);
    };
    line.On("GetClans", late);
    line.On("GetMailBox", late);
    Clans().FetchClans().Forget();
    mail.FetchMails().Forget();
    // Both requests must go out while world 3 is still current, or they would ask for the new
    // world.
    game.Step(2);

    Get<WorldsService>().SwitchWorld().Forget();
    Play(R"(until openWorldSelection
        tap openWorldSelection
        tap "Adventure S2"
        back
        include common/enter.inc)");
    EXPECT_EQ(Clans().GetMyClan(), nullptr);
    ASSERT_TRUE(game.StepUntil([] { return Clans().IsAvailable(); }, 5));
    EXPECT_TRUE(mail.IsClaimableMail()) << "the welcome gift of this world";
    // Longer than the delay of 20, so the old world's answers have arrived by now and must change
    // nothing.
    game.Pass(25);
    EXPECT_EQ(Clans().GetMyClan(), nullptr);
    EXPECT_EQ(Clans().GetAmountOfClans(), 3);
}

// The members' summaries that the clan panel asks for may never come: its busy indicator once stayed up for good, even
// on the worlds screen after a switch.
TEST_F(ClanServiceTest, APanelWaitsForMissingSummariesAWhileAndNeverPastTheWorld)
{
    Finish(Clans().JoinClan("Sunny Side", true));
    // A stalled request gets neither an answer nor an error, so only the panel's own time limit
    // can end the wait.
    line.On("GetPlayersMetadata", [](const Platform::HttpRequest&) { return HttpReply::Stall(); });
    SignalBus::Get<FetchPlayersMetadataSignal>().Invoke();
    Play(R"(tap ClanTab
        until loader 5
        gone loader 15
        expect clanInfoNameText/"Sunny Side"
        tap StageTab
        tap ClanTab
        until loader 5)");
    // The second visit is still waiting at this point, so the switch itself has to take the
    // indicator down.
    Get<WorldsService>().SwitchWorld().Forget();
    Play(R"(until openWorldSelection
        wait 1
        absent loader)");
}

TEST_F(ClanServiceTest, WhatTheDeviceTurnsDownIsNeverSent)
{
    Play(R"(tap ClanTab
        until leaderboard/item_0
        tap createClanButton
        tap createClanNameField
        type "Owls"
        set /CoreCurrencyNamespace/Gems 10)");
    Finish(Clans().CreateClan());
    EXPECT_TRUE(line.Sent("CreateClan").empty()) << "too few gems";

    Play("set /CoreCurrencyNamespace/Gems 2000");
    Finish(Clans().CreateClan());
    ASSERT_NE(Clans().GetMyClan(), nullptr);
    // A negative number, a word, a fraction and an empty text each end the edit without a request.
    for (const std::string typed : {"-3", "two", "4.5", ""}) {
        Task<> edit = Clans().EditLevelRequired();
        // The edit has to be waiting for the keyboard before the text is submitted.
        game.Step(2);
        Ports().keyboard.Submit(typed);
        Finish(std::move(edit));
    }
    EXPECT_TRUE(line.Sent("SetClanRequirements").empty());

    Task<> edit = Clans().EditLevelRequired();
    game.Step(2);
    Ports().keyboard.Submit(" 7 ");
    Finish(std::move(edit));
    EXPECT_EQ(Clans().GetMyClan()->LevelRequire, 7);
    // The request carries the clan's other settings too. The new clan's description is an empty
    // text, not null.
    EXPECT_EQ(line.Sent("SetClanRequirements").back().At("Description"), "") << "the rest as it was";
}

TEST_F(ClanServiceTest, ADescriptionNeverWrittenStaysNullWhenAnotherSettingChanges)
{
    const std::string me = Get<UserService>().User().hashUserId;
    ClanResponseData world;
    // The world names this player as leader of Quiet and leaves its description unset, which has
    // to survive the way through JSON and back.
    world.Players.Set(me, "Quiet");
    world.Teams.Set("Quiet",
        {.Name = "Quiet",
            .CoLeaders = {me},
            .Icon = GameSprite::ClanBadge2,
            .LevelRequire = 3,
            .Leader = me,
            .IsOpen = true,
            .Members = {me}});
    line.Answer("GetClans", WriteJson(world));
    Finish(Clans().FetchClans());
    ASSERT_NE(Clans().GetMyClan(), nullptr);

    // The refusal doesn't matter here: only the request is looked at, where the open flag is
    // flipped from true to false and the level stays 3.
    line.Answer("SetClanRequirements", R"({"status": "failed", "reason": "Busy"})");
    Finish(Clans().SwitchClanType());
    const Json& sent = line.Sent("SetClanRequirements").back();
    EXPECT_TRUE(sent.At("Description").IsNull());
    EXPECT_EQ(sent.At("LevelRequire"), 3);
    EXPECT_EQ(sent.At("IsOpen"), false);
}

TEST_F(ClanServiceTest, ASearchFoldsTheCaseOfEveryLetter)
{
    ClanResponseData world;
    for (const std::string name : {"Égg Nest", "ΑΕΤΟΙ", "Медведи", "Eggs"})
        world.Teams.Set(name, {.Name = name, .Icon = GameSprite::ClanBadge1, .IsOpen = true});
    line.Answer("GetClans", WriteJson(world));
    Play("tap ClanTab\nuntil leaderboard/item_3");
    // Each search must leave one row. Spaces around the text are ignored and part of a name is
    // enough, but an accent counts: égg finds Égg Nest and not Eggs.
    const std::pair<std::string_view, std::string_view> cases[] = {{" égg ", "Égg Nest"}, {"ÉGG NEST", "Égg Nest"},
        {"αετοι", "ΑΕΤΟΙ"}, {"медв", "Медведи"}, {"EGGS", "Eggs"}};
    for (const auto& [typed, found] : cases)
        Play(fmt::format("tap enterClanName\nerase 20\ntype \"{}\"\ntap searchClanButton\nwait 0.5\n"
                         "expect leaderboard/item_0/\"{}\"\nabsent leaderboard/item_1",
            typed, found));
}

// A table that names a badge this game lacks can't be read. Asked for again, it came the same every time, and the clan
// tab stayed behind its transition for good: it counts as empty, as every unreadable answer does.
TEST_F(ClanServiceTest, AnUnreadableTableCountsAsAWorldWithoutClans)
{
    ClanResponseData world;
    world.Teams.Set("Owls", {.Name = "Owls", .Icon = GameSprite::ClanBadge1, .IsOpen = true});
    std::string table = WriteJson(world);
    // The sprite type can't name an unknown badge, so the written text is altered instead; 10 is
    // the length of ClanBadge1.
    table.replace(table.find("ClanBadge1"), 10, "ClanBadge999");
    line.Answer("GetClans", table);
    Finish(Clans().FetchClans());
    EXPECT_TRUE(Clans().IsAvailable());
    EXPECT_EQ(Clans().GetAmountOfClans(), 0);
    Play(R"(tap ClanTab
        until noClansFound 5
        gone fadeBackground 5)");
}

TEST_F(ClanServiceTest, AClanTabThatCantReachItsTableSaysSoAndLetsThePlayerBack)
{
    // A request that fails, unlike an unreadable answer, leaves the service without a table, so
    // the tab reports the trouble instead of claiming that there are no clans.
    line.On("GetClans", [](const auto&) { return HttpReply::Fail(); });
    Play(R"(tap ClanTab
        until fadeBackground 5
        gone fadeBackground 20
        expect "Clans can't be reached right now. Try again soon."
        absent noClansFound)");
    EXPECT_FALSE(Clans().IsAvailable());

    line.Answer("GetClans", WriteJson(ClanResponseData{}));
    Play(R"(wait 20
        tap ClanTab
        until noClansFound 10
        gone fadeBackground 5)");
}

TEST_F(ClanServiceTest, TheClanListScrollsThroughAWorldOfClansAndSearchesIt)
{
    ClanResponseData world;
    for (int index = 0; index < 300; ++index) {
        const std::string name = fmt::format("Clan {}", index);
        // Experience equals the index, and the list runs from most to least, so Clan 299 is row 0
        // and Clan 0 is row 299.
        world.Teams.Set(name, {.Name = name, .XP = index, .Icon = GameSprite::ClanBadge1, .IsOpen = true});
    }
    line.Answer("GetClans", WriteJson(world));
    // Searching for "clan 12" matches Clan 12 and Clan 120 to 129, eleven rows. By experience 129
    // comes first and 12 last, in row 10, so there is no row 11.
    Play(R"(tap ClanTab
        until leaderboard/item_0/"Clan 299"
        scroll leaderboard 60000
        wait 0.5
        expect leaderboard/item_299/"Clan 0"
        tap enterClanName
        type "clan 12"
        tap searchClanButton
        wait 0.5
        expect leaderboard/item_0/"Clan 129"
        scroll leaderboard 3000
        wait 0.5
        expect leaderboard/item_10/"Clan 12"
        absent leaderboard/item_11)");
}

TEST_F(ClanServiceTest, ARequirementEditIsReportedOnceTheBackendHasIt)
{
    Finish(Clans().JoinClan("Sunny Side", true));
    ASSERT_NE(Clans().GetMyClan(), nullptr);
    auto& analytics = Get<AnalyticsService>();
    // Pushes the waiting events out and counts the batches that name this one among those sent so
    // far, so the count adds up across both halves of the test.
    const auto reported = [&] {
        analytics.PushAnalytics();
        game.Step(2);
        return std::ranges::count_if(line.Sent("SendAnalytics"),
            [](const Json& batch) { return batch.ToString().find("set_clan_type") != std::string::npos; });
    };

    line.On("SetClanRequirements", [](const auto&) { return HttpReply::Fail(); });
    Finish(Clans().SwitchClanType());
    EXPECT_EQ(reported(), 0) << "never reached the backend";

    line.Answer("SetClanRequirements", R"({"status": "Failed", "reason": "Only the leader can do that"})");
    Finish(Clans().SwitchClanType());
    EXPECT_EQ(reported(), 1) << "reached it, and was turned down there";
}

TEST_F(ClanServiceTest, ARankingRowShowsTheRewardOfItsRankOnly)
{
    ASSERT_TRUE(game.StepUntil([] { return Clans().IsAvailable(); }, 5));
    // The reward covers ranks 1 to 1. The row for rank 2 keeps its reward node, only inactive.
    Get<LiveOpsService>().Configuration.Rewards.Set("Clans",
        {{1, 1, Items::ItemState::CreateItem(Items::ItemType::Gems, 50)}});
    for (const int rank : {1, 2}) {
        auto tile = Make<Leaderboard::ClanRankTile>();
        tile->Initialize(*Clans().GetClanByRank(rank), rank);
        const Node* reward = tile->Find("rewardView");
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->IsActive(), rank == 1) << rank;
        EXPECT_NE(tile->Find("rankText"), nullptr);
    }
}

TEST_F(ClanServiceTest, RowsWriteTheirRankOnItsMedalAndAnApplicantsRowShowsTheMedalAlone)
{
    ASSERT_TRUE(game.StepUntil([] { return Clans().IsAvailable(); }, 5));
    // Joins the names of all active medals with the written rank, so a second medal left on would
    // show: rank 1 reads "rank1:1".
    const auto shown = [](const Node& row) {
        std::string seen;
        for (const char* medal : {"rank1", "rank2", "rank3", "normalRank"})
            if (row.Find(medal)->IsActive())
                seen += medal;
        return seen + ":" + dynamic_cast<const Text&>(*row.Find("rankText")).GetText();
    };
    const auto clan = std::make_shared<ClanData>(*Clans().GetClanByRank(1));
    // Rank 4 falls to the normal medal. Rank 0 shows no medal, yet the member and clan rows still
    // write the 0.
    const std::tuple<int, std::string_view, std::string_view> cases[] = {{1, "rank1:1", "rank1:"},
        {3, "rank3:3", "rank3:"}, {4, "normalRank:4", "normalRank:"}, {0, ":0", ":"}};
    for (const auto& [rank, written, applicant] : cases) {
        auto member = Make<Widgets::ClanMemberView>();
        member->Initialize(PlayerMetadata{}, clan, rank, "");
        EXPECT_EQ(shown(*member), written);
        auto row = Make<Widgets::ClanTile>();
        row->Initialize(*clan, rank);
        EXPECT_EQ(shown(*row), written);
        auto application = Make<Widgets::ClanApplicationTileView>();
        application->Initialize(PlayerMetadata{}, rank);
        EXPECT_EQ(shown(*application), applicant);
    }

    // The ranking row has no medals: it writes the clan's rank by experience.
    auto ranked = Make<Leaderboard::ClanRankTile>();
    // The second argument says 1, but the clan is the second by experience, and the row writes 2.
    ranked->Initialize(*Clans().GetClanByRank(2), 1);
    EXPECT_EQ(ranked->Find("rank2"), nullptr);
    EXPECT_EQ(dynamic_cast<const Text&>(*ranked->Find("rankText")).GetText(), "2");
}

TEST_F(ClanServiceTest, OnlyTheLeaderWhoCanAffordAnAbilityMayUpgradeIt)
{
    const ClanAbilityConfigData ability{.Type = ClanAbilityType::PVEDamage, .Price = 3, .Effect = Decimal("2.5")};
    std::vector<ClanAbilityType> raised;
    const Owner listener;
    SignalBus::Get<ClanAbilityUpgradeSignal>().Subscribe(&listener,
        [&raised](ClanAbilityType type) { raised.push_back(type); });
    struct Case {
        bool isLeader;
        int points;
        bool offered;
    };
    // Having just the price of 3 is enough, 2 is one short, and 10 points don't help a member who
    // isn't the leader.
    for (const Case test : {Case{true, 3, true}, Case{true, 2, false}, Case{false, 10, false}}) {
        raised.clear();
        auto view = Make<Widgets::ClanAbilityView>();
        view->Initialize(3, ability, test.isLeader, test.points);
        auto& button = dynamic_cast<Button&>(*view->Find("upgradeButton"));
        EXPECT_EQ(button.IsInteractable(), test.offered) << test.isLeader << " with " << test.points;
        button.Click();
        EXPECT_EQ(raised.size(), test.offered ? 1U : 0U) << test.isLeader << " with " << test.points;
        // The view is at level 3 with 2.5 a level, so it has 7.5 now and the next level adds 2.5.
        EXPECT_EQ(dynamic_cast<Text&>(*view->Find("currentEffectText")).GetText(), "Current: +7.5%");
        EXPECT_EQ(dynamic_cast<Text&>(*view->Find("effectRewardText")).GetText(), "+2.5%");
    }
}

TEST_F(ClanServiceTest, AMemberRowOffersWhatTheViewersRoleAllows)
{
    auto clan = std::make_shared<ClanData>();
    clan->Leader = "lead";
    // The leader stands among the co-leaders too, so a row must tell the two apart by the Leader
    // field and not by this list alone.
    clan->CoLeaders = {"lead", "co", "co2"};
    clan->Members = {"lead", "co", "co2", "plain"};
    struct Case {
        std::string viewer, member;
        std::vector<std::string> offered;
    };
    const std::vector<Case> cases{{"lead", "co", {"promoteLeaderButton", "demoteButton", "kickButton"}},
        {"lead", "plain", {"promoteCoLeaderButton", "kickButton"}}, {"co", "plain", {"kickButton"}}, {"co", "co2", {}},
        {"co", "lead", {}}};
    const std::string buttons[] = {"promoteLeaderButton", "promoteCoLeaderButton", "demoteButton", "kickButton"};
    for (const Case& test : cases) {
        auto row = Make<Widgets::ClanMemberView>();
        PlayerMetadata member;
        member.hashUserId = test.member;
        row->Initialize(member, clan, 2, test.viewer);
        row->OpenTooltip().Forget();
        const bool shown = !test.offered.empty();
        EXPECT_EQ(row->Find("tooltipContainer")->IsActive(), shown) << test.viewer << " on " << test.member;
        // All four buttons are checked each time, so one that is offered beyond the role's rights
        // fails too.
        for (const std::string& button : buttons)
            EXPECT_EQ(row->Find(button)->IsActive(), std::ranges::count(test.offered, button) == 1)
                << test.viewer << " on " << test.member << ": " << button;
    }
}

TEST_F(ClanServiceTest, TheOutsideChatLinkEncodesItsPartsAndNamesTheAccountByItsPublicId)
{
    auto& social = Get<Social::SocialService>().Configuration;
    social.discordAppId = "12 34";
    // The callback has a query of its own. Unencoded, its & would end the parameter, and b=2 would
    // belong to the outer link.
    social.DiscordLoginCallbackUrl = "https://egg-duels.example.com/chat?a=1&b=2";
    Clans().Configuration.DiscordServerId = "1000000000000000001";
    const UserData& user = Get<UserService>().User();
    EXPECT_EQ(Clans().DiscordAuthorizationLink(),
        "https://chat.example.com/api/oauth2/authorize?response_type=code&client_id=12%2034"
        "&redirect_uri=https%3A%2F%2Fegg-duels.example.com%2Fchat%3Fa%3D1%26b%3D2&scope=identify&state=" +
            user.hashUserId + "%3A1000000000000000001");
    // The link leaves the game, so it may carry the hashed id but not the account's own id.
    EXPECT_EQ(Clans().DiscordAuthorizationLink().find(user.id), std::string::npos);
}

} // namespace
