/*
 * Checks which tournaments run, what a kill earns in them and how they stop, all against the
 * running game. The tests edit the live settings, call Parse, and where the service has to notice
 * the change, raise the configuration signal and let a moment pass. Results are read from the
 * service's active events, from the registered badges and from the screen. The last test feeds in
 * a whole remote document instead.
 */
#include "social/tournaments/TournamentService.h"
#include "framework/signals/FrameworkSignals.h"
#include "player/liveops/LiveOpsService.h"
#include "support/GameTest.h"
#include "ui/badges/BadgeService.h"
#include "ui/screens/ScreenService.h"

namespace Tournaments {
namespace {

using testing::ElementsAre;

// The shipped events, both running on the test's first day for a player of level 5.
struct TournamentServiceTest : GameTest {
    void SetUp() override
    {
        EnterHome();
        Play("include common/seen-features.inc\n"
             "set /LevelNamespace/Level 5\nwait 0.2");
    }

    static TournamentService& Service() { return Get<TournamentService>(); }
    static TournamentConfiguration& Settings() { return Service().Configuration; }
    static bool HasBadge(std::string_view id) { return Get<BadgeService>().IsBadgeRegistered(id); }

    // Replaces all actions of one event with a single one; an id that is not in the settings
    // changes nothing. Parse runs afterwards because EventsData is edited directly.
    static void SetAction(std::string_view eventId, TournamentActionData action)
    {
        for (TournamentEventData& event : Settings().EventsData)
            if (event.EventId == eventId)
                event.Actions = {action};
        Settings().Parse();
    }
};

TEST_F(TournamentServiceTest, RunningEventsGetABadgeAndAreRanked)
{
    EXPECT_THAT(Service().Data().ActiveEvents, ElementsAre("MeatFeast", "DragonCup"));
    // A badge goes by the event's id with "Tournament" added.
    EXPECT_TRUE(HasBadge("MeatFeastTournament"));
    EXPECT_TRUE(HasBadge("DragonCupTournament"));
    EXPECT_THAT(Get<LiveOpsService>().Configuration.Domains, testing::IsSupersetOf({"MeatFeast", "DragonCup"}));
}

TEST_F(TournamentServiceTest, AKillEarnsInEveryRunningEventByItsChance)
{
    using enum TournamentActionType;
    // The numbers are the chance in percent, then the least and the greatest amount. With 100 and
    // 5 to 5 the feast must earn exactly 5, and with 0 the cup must earn nothing, so the outcome
    // does not hang on chance.
    SetAction("MeatFeast", {PVEKill, 100, 5, 5});
    SetAction("DragonCup", {PVEKill, 0, 1, 9});
    const auto earned = Service().DoAction(PVEKill);
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0].amount, 5);
    EXPECT_EQ(earned[0].MetadataId(), "MeatFeast");
    EXPECT_TRUE(Service().DoAction(PVPKill).empty());
    EXPECT_TRUE(Service().DoAction(None).empty());

    // Now both events earn, in the order of the active events, and the cup's amount may be 2 or 3.
    SetAction("DragonCup", {PVEKill, 100, 2, 3});
    const auto both = Service().DoAction(PVEKill);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1].MetadataId(), "DragonCup");
    EXPECT_GE(both[1].amount, 2);
    EXPECT_LE(both[1].amount, 3);
}

TEST_F(TournamentServiceTest, AnEventThatLeavesTheSettingsStopsAndLosesItsBadge)
{
    std::erase_if(Settings().EventsData, [](const TournamentEventData& event) { return event.EventId == "MeatFeast"; });
    Settings().Parse();
    // The service learns of the edited settings through this signal; the short wait lets it act on
    // them.
    SignalBus::Get<GameConfigurationHasChangedSignal>().Invoke();
    Play("wait 0.2");
    EXPECT_THAT(Service().Data().ActiveEvents, ElementsAre("DragonCup"));
    EXPECT_FALSE(HasBadge("MeatFeastTournament"));
    EXPECT_TRUE(HasBadge("DragonCupTournament"));
}

TEST_F(TournamentServiceTest, AnEventEndsWithItsLastSecond)
{
    // The feast ends on Friday at midnight, a day and a half after the test begins.
    Play("skip 129500\nwait 0.2");
    // A day and a half is 129,600 seconds. The first skip stops less than 100 seconds short of the
    // end, and the second, of 200, goes past it.
    EXPECT_TRUE(HasBadge("MeatFeastTournament"));
    Play("skip 200\nwait 0.2");
    EXPECT_FALSE(HasBadge("MeatFeastTournament"));
    EXPECT_THAT(Service().Data().ActiveEvents, ElementsAre("DragonCup"));
}

TEST_F(TournamentServiceTest, AScreenThatCannotBeBuiltLeavesTheWayHome)
{
    // No event has this id, so there is no tournament to show.
    Service().OpenTournament("Gone");
    Play("wait 2.5\nexpect LeaderboardBadge\nabsent TournamentView/titleText");
    EXPECT_EQ(Get<ScreenService>().currentScreen, ScreenID::HomeScreen);
    // The failed opening must not block the next one.
    Play("tap featureIconsMenuButton\ntap DragonCupTournamentBadge\nuntil TournamentView/titleText/\"Dragon Cup\"");
}

// A damaged refresh once brought an event without its start date, and from then on every frame failed.
TEST_F(TournamentServiceTest, ARefreshWithAnEventThatNeverStartsKeepsTheEventsAsTheyWere)
{
    Json document = Json::Parse(R"({"TournamentConfiguration": {"EventsData": []}})");
    // A copy of a shipped event, so that the start date is the one thing wrong with it.
    Json event = Json::Parse(WriteJson(Settings().EventsData.front()));
    // 30 February is in no calendar, so no start can be made from it.
    event.At("StartDate") = Json::Parse(R"({"year": 2025, "month": 2, "day": 30})");
    document.At("TournamentConfiguration").At("EventsData").AsArray().push_back(event);

    ApplyRemoteConfiguration(Settings(), document);
    // The document holds one event. Two are left, so the refresh was refused as a whole instead of
    // replacing or emptying the list.
    EXPECT_EQ(Settings().EventsData.size(), 2);
    EXPECT_EQ(Settings().Events.size(), 2);
    // Lets frames run with the kept events; a failure caught in one of them makes TearDown fail
    // the test.
    Play("wait 1");
}

} // namespace
} // namespace Tournaments
