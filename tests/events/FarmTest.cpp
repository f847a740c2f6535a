#include "duels/DuelsEntry.h"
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
        SignalBus::Get<Duels::EnterDuelsSignal>().Subscribe(&listener,
            [this](const Duels::EnterDuelsPayload& entry) { entries.push_back(entry); });
    }

    static FarmService& Service() { return Get<FarmService>(); }

    std::vector<Duels::EnterDuelsPayload> entries;
};

TEST_F(FarmTest, TheDoorOpensFromExactlyTheCostAndHandsTheScarecrowToTheDuels)
{
    Play("use Energy -26");
    Service().OpenEntrancePopUp();
    Play("until FarmEntrancePopUp\ntap confirmButton\nexpect FarmEntrancePopUp\ntap closeButton\ngone "
         "FarmEntrancePopUp");
    EXPECT_TRUE(entries.empty());

    Play("use Energy 1");
    Service().OpenEntrancePopUp();
    Play("until FarmEntrancePopUp\ntap confirmButton\ngone FarmEntrancePopUp");
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].Mode, Duels::DuelMode::Farm);
    EXPECT_FALSE(entries[0].EnemyOwnerData);
    ASSERT_EQ(entries[0].EnemyEggs.size(), 1);
    EXPECT_EQ(entries[0].EnemyEggs[0].State.id, Service().Configuration.ScarecrowId);
    EXPECT_EQ(entries[0].BossDamageDecrease, 0);
    // The entrance spends nothing: the duels charge the energy.
    EXPECT_EQ(Held(ItemType::Energy), 5);
}

} // namespace
