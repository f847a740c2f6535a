/*
 * Holds a button down in simulated time and checks when it fires and with what amount. The
 * callback notes both for each firing, so the two lists run in step. Pointer events go to the
 * centre of the button, and time advances just by the seconds a case passes.
 */
#include "ui/widgets/KGSpeedyUpgradeButton.h"
#include "support/RuntimeTest.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using Kind = Platform::InputEvent::Kind;

struct KGSpeedyUpgradeButtonTest : RuntimeTest {
    void SetUp() override
    {
        button.OnSpeedyUpgrade = [this](int amount) {
            amounts.push_back(amount);
            times.push_back(runtime.Time());
        };
    }

    void Press() { Pointer(Kind::PointerDown, button.ScreenRect().Center()); }
    void Release() { Pointer(Kind::PointerUp, button.ScreenRect().Center()); }

    KGSpeedyUpgradeButton& button = root.Add(Make<KGSpeedyUpgradeButton>("Upgrade"));
    std::vector<int> amounts;
    std::vector<double> times;
};

TEST_F(KGSpeedyUpgradeButtonTest, AHoldRepeatsFasterAndForMore)
{
    Press();
    // The press fires at 0, the first repeat follows after 0.35 seconds and the next ones every
    // 0.25. The sixth comes at 1.35, and a seventh at 1.6 would lie beyond this pass.
    Pass(1.42);
    EXPECT_THAT(times, Pointwise(DoubleNear(0.04), {0.0, 0.35, 0.6, 0.85, 1.1, 1.35}));

    // This reaches 8.22 seconds, still with single upgrades. By 8.52 the amount is 2 and the gap
    // has shrunk to 0.05.
    Pass(6.8);
    EXPECT_EQ(amounts.back(), 1);
    Pass(0.3);
    EXPECT_EQ(amounts.back(), 2);
    EXPECT_NEAR(times.back() - times[times.size() - 2], 0.05, 0.002);

    Pass(240);
    // After a long hold the amount stops at the largest int and does not overflow.
    EXPECT_EQ(amounts.back(), std::numeric_limits<int>::max());

    Release();
    Press();
    EXPECT_EQ(amounts.back(), 1);
}

TEST_F(KGSpeedyUpgradeButtonTest, ANewPressWithinAnIntervalLeavesNoOldHoldRunning)
{
    Press();
    Pass(0.4);
    Release();
    amounts.clear();
    Press();
    // The second press begins at 0.4 and would repeat at 0.75, while the pass ends at 0.7. A
    // leftover of the first hold would have fired at 0.6.
    Pass(0.3);
    EXPECT_THAT(amounts, ElementsAre(1));
}

TEST_F(KGSpeedyUpgradeButtonTest, EveryWayOutEndsTheHoldForGood)
{
    const Vec2 middle = button.ScreenRect().Center();
    const std::function<void()> waysOut[] = {
        [&] { Release(); },
        [&] { Pointer(Kind::PointerMove, {0, 0}), Pointer(Kind::PointerMove, middle); },
        [&] { button.SetActive(false), button.SetActive(true); },
        [&] { button.SetInteractable(false), Pass(0.3), button.SetInteractable(true); },
    };
    for (const auto& wayOut : waysOut) {
        amounts.clear();
        Press();
        Pass(0.4);
        wayOut();
        Pass(1);
        // The press and the repeat at 0.35 are the two firings. The second that follows adds none,
        // even where the pointer is still down and the button is usable again.
        EXPECT_THAT(amounts, ElementsAre(1, 1)) << "way " << &wayOut - waysOut;
        Release();
    }
}

TEST_F(KGSpeedyUpgradeButtonTest, ADisabledButtonIgnoresAPress)
{
    button.SetInteractable(false);
    Press();
    Pass(1);
    EXPECT_TRUE(amounts.empty());
    EXPECT_EQ(button.Scale().x, 1);
}

} // namespace
