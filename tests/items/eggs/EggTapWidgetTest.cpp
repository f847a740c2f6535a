/*
 * Checks the widget that shows one of its particles at a tap and hides it again after a while.
 * Each test places the widget under an offset holder, starts a burst with Initialize and reads
 * which children are active. Waiting in the script moves the burst along, and a new tap or a
 * cancelled token ends the old one.
 */
#include "items/eggs/view/EggTapWidget.h"
#include "engine/Runtime.h"
#include "engine/widgets/Image.h"
#include "support/GameTest.h"

namespace Eggs {
namespace {

class EggTapWidgetTest : public GameTest {
protected:
    void SetUp() override { EnterHome(); }

    EggTapWidget& AddWidget()
    {
        // The holder's offset keeps local and screen coordinates apart, so mixing them up would
        // fail the position checks.
        auto& holder = Runtime::Current().Root().Add(Make<Node>().Size(400, 400).At(Anchor::TopLeft, {100, 300}));
        return holder.Add(Make<EggTapWidget>());
    }

    static std::vector<bool> Shown(const EggTapWidget& widget)
    {
        std::vector<bool> shown;
        for (const Node* particle : widget.Children())
            shown.push_back(particle->IsActive());
        return shown;
    }
};

TEST_F(EggTapWidgetTest, OneParticleBurstsWhereTheScreenWasTappedAndHidesAgain)
{
    EggTapWidget& widget = AddWidget();
    widget.Initialize(1, {640, 900}, {}, false, {});
    EXPECT_EQ(Shown(widget), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(widget.ScreenPosition(), (Vec2{640, 900}));
    Play("wait 0.1");
    EXPECT_TRUE(Shown(widget)[1]) << "still bursting";
    Play("wait 1");
    EXPECT_EQ(Shown(widget), (std::vector<bool>{false, false, false}));
}

TEST_F(EggTapWidgetTest, AnOverrideIsALocalPositionAndANewTapTakesOverTheBurst)
{
    EggTapWidget& widget = AddWidget();
    widget.Initialize(0, {640, 900}, {}, true, {30, -40});
    EXPECT_EQ(widget.Position(), (Vec2{30, -40}));
    Play("wait 0.4");
    // The second tap lands 0.4 seconds into the first burst. The check comes 0.6 seconds after the
    // first tap but only 0.2 after the second, so a hide left over from the first would show.
    widget.Initialize(0, {}, {}, true, {0, 0});
    Play("wait 0.2");
    EXPECT_EQ(Shown(widget), (std::vector<bool>{true, false, false})) << "the first burst no longer hides it";
}

TEST_F(EggTapWidgetTest, CancellingStopsTheBurstAndAMissingParticleIsRefused)
{
    EggTapWidget& widget = AddWidget();
    CancellationSource tap;
    widget.Initialize(0, {200, 200}, tap.Token(), false, {});
    tap.Cancel();
    // No frame runs between the cancel and this check, so the particle has to be hidden within
    // Cancel itself.
    EXPECT_EQ(Shown(widget), (std::vector<bool>{false, false, false}));
    EXPECT_THROW(widget.Initialize(widget.ParticleCount(), {}, {}, false, {}), std::out_of_range);
    EXPECT_THROW(widget.Initialize(-1, {}, {}, false, {}), std::out_of_range);
}

} // namespace
} // namespace Eggs
