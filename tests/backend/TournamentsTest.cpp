/*
 * Checks how a finished tournament event comes back in the configuration sent to the game. Each
 * test moves the clock and reads the events again, expecting a new start date, an id made from it
 * and the same rewards. While no event has to move, the tournament class is left out of the answer
 * altogether.
 */
#include "backend/BackendTest.h"

namespace Backend {
namespace {

using Base::Json;

// One event of four days from Monday 29 April 2024, and one without rewards that has not begun.
struct TournamentsTest : BackendTest {
    // Runs before the test's first request, so the server finds both files when it first needs
    // them and no Restart is required.
    void SetUp() override
    {
        Write("settings/TournamentConfiguration.json", R"({"EventsData": [
            {"EventId": "Feast", "StartDate": {"year": 2024, "month": 4, "day": 29}, "StartDelayInHours": 12,
             "DurationInMinutes": 5760, "EventTitle": "Feast"},
            {"EventId": "Cup", "StartDate": {"year": 2024, "month": 6, "day": 1}, "DurationInMinutes": 60}]})");
        Write("settings/LiveOpsConfiguration.json",
            R"({"Rewards": {"Feast": [{"From": 1, "To": 1, "Reward": {"type": "Gems", "amount": 5}}]}})");
    }

    // Works only once an event has moved on, since before that the answer has no
    // TournamentConfiguration.
    Json Events() { return Ask("GetGameConfiguration").At("TournamentConfiguration").At("EventsData"); }

    static constexpr std::int64_t Day = 86'400'000;
};

TEST_F(TournamentsTest, AnEventMovesOnByWholeWeeksUnderANewIdWithItsRewards)
{
    // The first round runs until Friday 3 May at noon.
    EXPECT_FALSE(Ask("GetGameConfiguration").Contains("TournamentConfiguration"));
    const std::int64_t version = Ask("GetGameConfiguration").At("Version").AsInt64();

    // Days after 1 May 2024. On day 8 it is Thursday 9 May and the round of 6 May still runs; on
    // day 9 it has been over since noon. Day 400 is 5 June 2025, in the round that starts 57 weeks
    // after the first, so many missed rounds are skipped at once.
    for (const auto& [days, id, date] : std::vector<std::tuple<int, std::string, Json>>{
             {2, "Feast-20240506", Base::JsonObject{{"year", 2024}, {"month", 5}, {"day", 6}}},
             {8, "Feast-20240506", Base::JsonObject{{"year", 2024}, {"month", 5}, {"day", 6}}},
             {9, "Feast-20240513", Base::JsonObject{{"year", 2024}, {"month", 5}, {"day", 13}}},
             {400, "Feast-20250602", Base::JsonObject{{"year", 2025}, {"month", 6}, {"day", 2}}}}) {
        now = 1'714'607'999'250 + days * Day;
        const Json configuration = Ask("GetGameConfiguration");
        const Json& feast = configuration.At("TournamentConfiguration").At("EventsData").AsArray().at(0);
        EXPECT_EQ(feast.At("EventId").AsString(), id) << days;
        EXPECT_EQ(feast.At("StartDate"), date) << days;
        EXPECT_EQ(feast.At("StartDelayInHours").AsInt(), 12);
        EXPECT_EQ(feast.At("EventTitle").AsString(), "Feast");
        const Json& rewards = configuration.At("LiveOpsConfiguration").At("Rewards");
        // The new id gets a copy of the rewards, and the entry under the old id stays.
        EXPECT_EQ(rewards.At(id), rewards.At("Feast")) << days;
        EXPECT_GT(configuration.At("Version").AsInt64(), version);
    }
}

TEST_F(TournamentsTest, AnEventThatHasNotBegunKeepsItsId)
{
    now += 2 * Day;
    // The class goes out whole as soon as one event moves, so Cup is listed too, unchanged and in
    // its old place.
    EXPECT_EQ(Events().AsArray().at(1).At("EventId").AsString(), "Cup");
    EXPECT_EQ(Events().AsArray().at(0).At("EventId").AsString(), "Feast-20240506");
}

TEST_F(TournamentsTest, WithoutARoundLengthTheEventsStayAsTheyAre)
{
    Override(R"({"BackendRules": {"TournamentRoundDays": 0}})");
    // Feast ended four weeks ago by now, so a round length above 0 would have moved it.
    now += 30 * Day;
    EXPECT_FALSE(Ask("GetGameConfiguration").Contains("TournamentConfiguration"));
}

} // namespace
} // namespace Backend
