/*
 * Drives missions through signals and checks progress, claims, mission generation and the
 * succession of events. Run puts a mission described in JSON into the configuration and gives it
 * an empty status, Signal feeds it, and Claim moves it to its next target. The status that Run
 * returns is a reference into the player's data, so a test sees each change without fetching it
 * again. The last two tests leave Run aside and work on the configured missions and events
 * instead.
 */
#include "progression/missions/AchievementService.h"
#include "framework/signals/Signal.h"
#include "items/ItemsService.h"
#include "player/liveops/LiveOpsNamespace.h"
#include "player/record/KGPlayer.h"
#include "support/GameTest.h"

namespace Achievements {
namespace {

// A player at home, whose event holds just the mission under test.
class AchievementServiceTest : public GameTest {
protected:
    void SetUp() override { EnterHome(); }

    static AchievementService& Service() { return Get<AchievementService>(); }

    // The id and the signal name are fixed here, so the JSON needs to give only the strategy, the
    // targets and the flags. A mission without rewards gets 10 gold, which lets a test count
    // claims by the gold received.
    static PlayerAchievementStatusData& Run(std::string_view json)
    {
        auto mission = ReadJson<AchievementMissionData>(json);
        mission.id = "test";
        mission.signal = "TestSignal";
        if (mission.rewards.empty())
            mission.rewards = {Items::ItemState::CreateItem(Items::ItemType::Gold, 10)};
        Service().Configuration.Missions.push_back(mission);
        // Parse has to follow the push, as the service is to work with the mission just added.
        Service().Configuration.Parse();
        // Clearing first leaves the mission under test as the only one with a status.
        Service().Data().AchievementStatus.clear();
        return Service().Data().AchievementStatus.Set("test", {});
    }

    // The name must equal the one Run gives the mission. SpecificMission goes by the id and Sum by
    // the amount, so the tests pass 0 for the id where it plays no part.
    static void Signal(std::int64_t id, std::int64_t amount = 0)
    {
        SignalBus::Get<ReplicateSignal>().Invoke({"TestSignal", id, amount});
    }
};

TEST_F(AchievementServiceTest, ASumKeepsOrTakesOffWhatAClaimUsed)
{
    for (const bool reset : {false, true}) {
        // Each round adds a mission under the same id, so the one from the round before has to go
        // first.
        Service().Configuration.Missions.clear();
        auto& status = Run(fmt::format(R"({{"strategy": "Sum", "targets": [100, 500], "resetInEachTarget": {}}})",
            reset ? "true" : "false"));
        Signal(0, 120);
        EXPECT_TRUE(status.InClaimMode);
        ASSERT_TRUE(Service().Claim("test"));
        // With the reset the claim takes the target off, 120 - 100 = 20; without it all 120 count
        // towards 500. Neither reaches the second target, so the next claim is refused.
        EXPECT_EQ(status.Progress, reset ? 20 : 120);
        EXPECT_EQ(status.CurrentTargetIndex, 1);
        EXPECT_FALSE(Service().IsClaimable("test"));
        EXPECT_FALSE(Service().Claim("test"));
    }
}

TEST_F(AchievementServiceTest, ASpecificTargetIsReachedExactlyAndAnEarlierIdWaitsItsTurn)
{
    auto& status = Run(R"({"strategy": "SpecificMission", "targets": [3, 5]})");
    // The 5 belongs to the second target and comes too early: it is remembered but completes
    // nothing yet. Once 3 is claimed, the remembered 5 completes the second target at once and
    // leaves the history.
    Signal(5);
    EXPECT_FALSE(Service().IsClaimable("test"));
    Signal(3);
    EXPECT_EQ(status.Progress, 3) << "The id is no amount to add.";
    ASSERT_TRUE(Service().Claim("test"));
    EXPECT_EQ(status.Progress, 5);
    EXPECT_TRUE(Service().IsClaimable("test"));
    EXPECT_TRUE(status.MissionIdsHistory.empty());
    ASSERT_TRUE(Service().Claim("test"));
    // An index equal to the number of targets means that the mission is finished.
    EXPECT_EQ(status.CurrentTargetIndex, 2);
}

TEST_F(AchievementServiceTest, AnEndlessMissionPaysOncePerTargetReached)
{
    auto& status =
        Run(R"({"strategy": "SpecificMission", "targets": [3, 5], "endless": true, "resetInEachTarget": true})");
    Signal(5);
    Signal(3);
    ASSERT_TRUE(Service().Claim("test"));
    ASSERT_TRUE(Service().Claim("test")) << "The 5 seen before completes the second target.";
    // An endless mission stays on its last target, index 1, instead of moving past it. Each
    // further claim then needs a 5 of its own.
    EXPECT_EQ(status.CurrentTargetIndex, 1);
    EXPECT_FALSE(Service().Claim("test")) << "That 5 has been used.";
    Signal(5);
    EXPECT_TRUE(Service().Claim("test"));
}

// Without resetInEachTarget the count of 1 still meets the target of 1 after a claim, so the
// mission is claimable again at once. ClaimAll must therefore have a bound of its own, or it would
// never return.
TEST_F(AchievementServiceTest, ClaimAllStopsForAMissionThatStaysClaimable)
{
    Run(R"({"strategy": "Counter", "targets": [1], "endless": true})");
    Signal(0);
    Service().OpenAchievement().Forget();
    Play("wait 0.5");
    const double gold = Get<Items::ItemsService>().GetTotalAvailable(Items::ItemType::Gold);
    Service().ClaimAll();
    // Each claim pays 10 gold, so the gold gained divided by 10 is the number of claims.
    const double claims = (Get<Items::ItemsService>().GetTotalAvailable(Items::ItemType::Gold) - gold) / 10;
    EXPECT_GT(claims, 1);
    EXPECT_LE(claims, 50);
}

TEST_F(AchievementServiceTest, AnEventGetsNoMoreMissionsThanTheCatalogueHas)
{
    auto& settings = Service().Configuration;
    settings.Missions.resize(2);
    settings.AchievementEventsData.at(0).MandatoryMissionsIds = {settings.Missions[1].id};
    settings.AchievementEventsData.at(0).TotalMissions = 9;
    settings.Parse();
    Service().Data().SetCurrentEventId(0);
    // Nine missions are asked for and two exist, so both are taken once each, the mandatory one
    // first and then the other.
    Service().GenerateMissions();
    EXPECT_EQ(Service().Data().AchievementStatus.Keys(),
        (std::vector{settings.Missions[1].id, settings.Missions[0].id}));
}

// Each event ends on the first tick after its last millisecond, and the next one starts on the tick after that. Past
// the configured events the fall-back repeats, each time under its own number.
TEST_F(AchievementServiceTest, EventsFollowEachOtherAndTheFallBackRepeats)
{
    constexpr std::int64_t Day = 86'400'000;
    auto& settings = Service().Configuration;
    // With a single configured event, number 0, numbers 1 and 2 both have to come from the
    // fall-back.
    settings.AchievementEventsData.resize(1);
    settings.AchievementEventsData[0].Duration = 1;
    auto& fallBack = settings.FallBackAchievementEventData;
    fallBack.Duration = 3;
    fallBack.TotalMissions = 1;
    fallBack.MandatoryMissionsIds = {settings.Missions.at(1).id};
    settings.Parse();
    auto& ends = Service().Player()->GetNamespace<LiveOpsNamespace>().ActivatedLocalEventsTimestamp;
    ends.clear();
    Service().Data().SetCurrentEventId(0);

    const std::int64_t start = 1'900'000'000'000;
    struct Step {
        std::int64_t now;
        int eventId;
        std::size_t missions;
    };
    // The tick that ends an event already moves the number on but leaves no missions; the
    // following tick generates them.
    const Step steps[] = {
        {start, 0, std::size_t(settings.AchievementEventsData[0].TotalMissions)},
        {start + Day, 0, std::size_t(settings.AchievementEventsData[0].TotalMissions)},
        {start + Day + 1, 1, 0},
        {start + Day + 2, 1, 1},
        {start + 4 * Day + 3, 2, 0},
        {start + 4 * Day + 4, 2, 1},
    };
    for (const Step& step : steps) {
        Service().Tick(step.now);
        EXPECT_EQ(Service().Data().CurrentEventId(), step.eventId) << step.now - start;
        EXPECT_EQ(Service().Data().AchievementStatus.size(), step.missions) << step.now - start;
    }
    EXPECT_EQ(ends.Keys(), (std::vector<std::string>{"achievement_0", "achievement_1", "achievement_2"}));
    EXPECT_EQ(*ends.Find("achievement_0"), start + Day);
    // The end counts from the tick that starts the event: event 1 starts at Day + 2 and lasts
    // three days, which gives 4 * Day + 2. Event 2 starts at 4 * Day + 4 and ends at 7 * Day + 4.
    EXPECT_EQ(*ends.Find("achievement_1"), start + 4 * Day + 2);
    EXPECT_EQ(*ends.Find("achievement_2"), start + 7 * Day + 4);
    EXPECT_EQ(Service().Data().AchievementStatus.Keys(), std::vector{settings.Missions[1].id});
}

} // namespace
} // namespace Achievements
