/*
 * Checks the convertor that sells the bags held when its pop-up opens, and the Cast method that
 * prices an amount without opening it. The fixture puts the player at a known progress with twelve
 * bags and two multipliers, so the sums in the tests follow from those settings. Selling goes
 * through the pop-up's claim button and is read back from the inventory, the save signal and the
 * reported events.
 */
#include "duels/DuelsService.h"
#include "items/ItemsTest.h"
#include "items/convert/ConvertMasterService.h"
#include "player/PlayerSignals.h"

namespace {

using ConvertMaster::ConvertMasterService;
using testing::ElementsAre;

class ConvertMasterTest : public ItemsTest {
protected:
    // Twelve bags, each worth 119 gold before the multipliers.
    void SetUp() override
    {
        ItemsTest::SetUp();
        Play("set /DuelsNamespace/Progression/Progress 100\nuse SegmentedGold 12");
        Service().Configuration.SilentMultiplier = 1.5_d;
        Service().Configuration.EventMultiplier = 2;
    }

    static ConvertMasterService& Service() { return Get<ConvertMasterService>(); }
};

TEST_F(ConvertMasterTest, ConvertsTheBagsThatWereThereWhenItOpened)
{
    std::vector<std::string> saves;
    SignalBus::Get<ReplicateStateToBackendSignal>().Subscribe(&listener,
        [&saves](const std::string& reason) { saves.push_back(reason); });

    Service().OpenConvertor();
    // The five bags used here come after opening, so they stay out of the sale: 12 * 119 * 1.5 * 2
    // = 4284, on top of the 100 gold held before.
    Play(R"(use SegmentedGold 5
        expect totalGold/"4.284A"
        expect eventMultiplierText/"x2"
        tap claimButton)");

    EXPECT_EQ(Held(ItemType::Gold), 100 + 4284);
    EXPECT_EQ(Held(ItemType::SegmentedGold), 5);
    EXPECT_THAT(saves, testing::Contains("convert_master_claimed"));
    EXPECT_THAT(Reported("convert_master_used", "bags_amount"), ElementsAre(12));
    EXPECT_THAT(Reported("convert_master_used", "reward_amount"), ElementsAre("4284"));
}

TEST_F(ConvertMasterTest, BagsCannotBeSoldTwice)
{
    Service().OpenConvertor();
    Service().OpenConvertor();
    Play("tap claimButton\ntap claimButton\nabsent ConvertMasterPopUp");
    EXPECT_EQ(Held(ItemType::Gold), 100 + 4284);
}

TEST_F(ConvertMasterTest, CastRoundsDownAndKnowsNoEvent)
{
    Get<Duels::DuelsService>().Configuration.EnemyExpGained = 10;
    // The event multiplier of 2 is left out here: 3.5 * 119 * 1.5 = 624.75, cut to 624. The gems
    // below go the same way, 3 * 1.5 = 4.5, cut to 4.
    EXPECT_EQ(Service().Cast(3.5, ItemType::SegmentedGold), 624);
    EXPECT_EQ(Service().Cast(1, ItemType::SegmentedExp), 135); // Nine enemies of 10 experience each.
    EXPECT_EQ(Service().Cast(3, ItemType::Gems), 4);
}

} // namespace
