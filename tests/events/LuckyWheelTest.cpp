/*
 * Checks the geometry of the wheel, the settings it accepts, and the paying of a spin. The prize
 * is granted as soon as the spin starts, while the turning wheel and the gem counter catch up
 * later. The tests therefore look at the player's data and at the screen separately.
 */
#include "events/luckywheel/LuckyWheelService.h"
#include "events/luckywheel/LuckyWheelSignals.h"
#include "events/luckywheel/view/LuckyWheelPopUp.h"
#include "items/ItemsTest.h"
#include "progression/vip/view/VIPInfoPopUp.h"
#include "ui/popups/PopUpService.h"

namespace {

using LuckyWheel::LuckyWheelConfiguration;
using LuckyWheel::LuckyWheelService;
using LuckyWheel::SpinAngle;

TEST(LuckyWheelAngleTest, StopsAtTheDrawnSegmentAfterWholeTurns)
{
    // The segment is counted back from a full circle: (8 - 0) * 45 = 360 and (8 - 5) * 45 = 135. A
    // last argument of 3 adds nine whole turns, and 2 adds four.
    EXPECT_EQ(SpinAngle(8, 0, 3), 360 + 3240);
    EXPECT_EQ(SpinAngle(8, 5, 3), 135 + 3240);
    // Seven segments are 51 degrees each, in integers.
    EXPECT_EQ(SpinAngle(7, 6, 2), 51 + 1440);
}

TEST(LuckyWheelAngleTest, ThePrizesMustDivideTheCircle)
{
    LuckyWheelConfiguration settings;
    settings.CrystalCost = 1;
    settings.SpinDuration = 1;
    // Eight segments get 45 degrees each, while 360 / 7 leaves a remainder. The other two cases
    // fail on a prize count that doesn't match and on an empty wheel.
    for (const auto& [segments, prizes, valid] :
        {std::tuple{8, 8, true}, {7, 7, false}, {8, 7, false}, {0, 0, false}}) {
        settings.AmountOfPrizes = segments;
        settings.Prizes.assign(std::size_t(prizes), Items::ItemState::CreateItem(Items::ItemType::Gems, 1));
        if (valid)
            EXPECT_NO_THROW(settings.Parse()) << segments;
        else
            EXPECT_THROW(settings.Parse(), std::invalid_argument) << segments << " " << prizes;
    }
}

// The wheel holds only 100 gems, and a spin costs 5 crystals.
class LuckyWheelTest : public ItemsTest {
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        Service().Configuration.AmountOfPrizes = 1;
        // With a single prize the random draw has a known result.
        Service().Configuration.Prizes = {Item(ItemType::Gems, 100)};
        SignalBus::Get<LuckyWheel::LuckyWheelSpinSignal>().Subscribe(&listener, [this] { ++spins; });
    }

    static LuckyWheelService& Service() { return Get<LuckyWheelService>(); }

    int spins = 0;
};

TEST_F(LuckyWheelTest, TheExactCostSpinsOnceAndTheNextTapIsRefused)
{
    Play("use RedCrystal 5");
    EXPECT_TRUE(Service().CanAffordSpin());
    Service().OpenSpinner();
    Play("tap _spinButton\ntap _spinButton");
    EXPECT_EQ(Service().Data().RedCrystals(), 0);
    // The 50 gems held plus the prize of 100, although the wheel is still turning.
    EXPECT_EQ(Held(ItemType::Gems), 150);
    EXPECT_EQ(spins, 1);
    EXPECT_FALSE(Service().CanAffordSpin());

    // Once the wheel has stopped, a tap without crystals only says so.
    Play("wait 3.5\ntap _spinButton\nuntil \"Not enough crystals!\"");
    EXPECT_EQ(spins, 1);
    EXPECT_EQ(Held(ItemType::Gems), 150);
}

TEST_F(LuckyWheelTest, APopUpThatDropsTheTurningWheelLeavesNoCounterFrozen)
{
    Play("use RedCrystal 5");
    Service().OpenSpinner();
    Play("tap _spinButton\nwait 0.5\nexpect gemsCounter/\"50\"");
    // Clears the wheel away in mid-turn, while the counter still shows 50. It must then catch up
    // with the 150 already held.
    Get<PopUpService>().OpenCritical<VIP::VIPInfoPopUp>(Interrupted::IsDropped);
    Play("until VIPInfoPopUp\nabsent LuckyWheelPopUp\nuntil gemsCounter/\"150\" 3");
}

} // namespace
