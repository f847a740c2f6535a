/*
 * Moves the time of the last refill into the past and checks how much energy one frame then gives
 * back.
 */
#include "progression/energy/EnergyService.h"

#include "framework/time/WorldTimeService.h"
#include "support/GameTest.h"

namespace Energy {
namespace {

constexpr std::int64_t Second = 1000;

class EnergyServiceTest : public GameTest {
protected:
    void SetUp() override
    {
        EnterHome();
        // Set once the player is home; the step after it lets the record take over the new
        // maximum.
        Service().Configuration.maxEnergy = 10;
        Service().Configuration.energyFillDurationInSeconds = 300;
        game.Step();
    }

    static EnergyService& Service() { return Get<EnergyService>(); }
    static EnergyNamespace& Data() { return Service().Data(); }
    static std::int64_t Now() { return Get<WorldTimeService>().GetServerTimestamp(); }
};

TEST_F(EnergyServiceTest, WholeIntervalsRefillAndThePartOneServedCarriesOver)
{
    ASSERT_EQ(Data().MaxEnergy(), 10);
    Data().SetEnergy(7);
    // 700 seconds hold two whole intervals of 300, so 7 becomes 9 and the stamp moves on by 600.
    // The remaining 100 count towards the tenth point, which leaves 200 seconds.
    const std::int64_t stamp = Now() - 700 * Second;
    Data().SetLastReceivedEnergyTimestamp(stamp);

    game.Step();

    EXPECT_EQ(Data().Energy(), 9);
    EXPECT_EQ(Data().LastReceivedEnergyTimestamp(), stamp + 600 * Second);
    // The 100 seconds served of the running interval, and a frame.
    EXPECT_THAT(Service().GetLeftSecondsForMaxEnergy(), testing::AllOf(testing::Ge(199), testing::Le(200)));
}

TEST_F(EnergyServiceTest, AnIntervalOfNoTimeRefillsNothingAndPromisesNoFullEnergy)
{
    // An interval of 0 can't be divided by, so the hour that has passed must give nothing.
    Service().Configuration.energyFillDurationInSeconds = 0;
    Data().SetEnergy(3);
    Data().SetLastReceivedEnergyTimestamp(Now() - 3600 * Second);
    game.Pass(1);

    EXPECT_EQ(Data().Energy(), 3);
    EXPECT_EQ(Service().GetLeftSecondsForMaxEnergy(), 0);
}

} // namespace
} // namespace Energy
