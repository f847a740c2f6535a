/*
 * Checks that the farm's entrance stays shut one energy short of its cost, and that at exactly the
 * cost it opens, counts one entry and charges once.
 */
#include "duels/DuelsSignals.h"
#include "events/farm/FarmService.h"
#include "items/ItemsTest.h"

namespace {

using Farm::FarmService;

// A new player has 30 energy; the shipped entrance costs 5.
class FarmTest : public ItemsTest {
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        SignalBus::Get<Duels::FarmDuelEnteredSignal>().Subscribe(&listener, [this] { ++entries; });
    }

    static FarmService& Service() { return Get<FarmService>(); }

    int entries = 0;
};

TEST_F(FarmTest, TheDoorOpensFromExactlyTheCostAndTheDuelsChargeIt)
{
    Play("set /EnergyNamespace/Energy 4");
    Service().OpenEntrancePopUp();
    // With 4 energy the confirm button leaves the pop-up open, so the script has to close it.
    Play("until FarmEntrancePopUp\ntap confirmButton\nexpect FarmEntrancePopUp\ntap closeButton\ngone "
         "FarmEntrancePopUp");
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(Held(ItemType::Energy), 4);

    // Brings the energy from 4 to 5, which the entry then takes down to 0.
    Play("use Energy 1");
    Service().OpenEntrancePopUp();
    Play("until FarmEntrancePopUp\ntap confirmButton\ngone FarmEntrancePopUp\nuntil DuelsScreenView");
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(Held(ItemType::Energy), 0);
}

} // namespace
