/*
 * Checks the order in which queued pop-ups appear, and what closing, clearing, interrupting or
 * failing does to that queue. Each pop-up appends its name to one string when it is initialized,
 * so the string is a record of what was really shown and in which order. The types have to be
 * registered with the service before they can be opened, which the fixture does after the game has
 * started.
 */
#include "ui/popups/PopUpService.h"
#include "framework/signals/FrameworkSignals.h"
#include "support/GameTest.h"
#include "ui/kit/Kit.h"
#include "ui/loader/ScreenCover.h"
#include "ui/popups/PopUpSignals.h"

namespace {

class Notice : public IPopUp {
public:
    // Throws before the name is added, so a pop-up that fails leaves no trace in the record.
    void Initialize(const std::string& name, std::string* shown)
    {
        if (name == "broken")
            throw std::runtime_error("cannot be shown");
        *shown += name;
    }

protected:
    void Build() override { Add(kit::Dialog("Notice", kit::CloseButton().Bind(closeButton))); }
};

struct Gift : Notice {
    // This constant is what sets a gift apart from a plain notice when the queue is cleared.
    static constexpr bool MustBeShown = true;
};

// Deliberately left out of SetUp, to have a type that the service does not know.
struct Unregistered : IPopUp {};

struct PopUpServiceTest : GameTest {
    void SetUp() override
    {
        game.Start();
        game.Pass(1);
        PopUps().Register<Notice>();
        PopUps().Register<Gift>();
    }

    static PopUpService& PopUps() { return Get<PopUpService>(); }

    template <class T = Notice>
    void Open(std::string name)
    {
        PopUps().Open<T>(std::move(name), &shown);
    }

    void CloseAll()
    {
        // Closing one may bring up the next, so the loop goes on until the queue has run dry. The
        // pause leaves time for the exchange.
        while (PopUps().IsActivePopUp())
            Play("tap closeButton\nwait 0.25");
    }

    std::string shown;
};

TEST_F(PopUpServiceTest, ShowsOneAtATimeInOrder)
{
    Open("A");
    Open("B");
    Open("C");
    // The first is shown within the call that opens it, the others wait.
    EXPECT_EQ(shown, "A");
    Play("wait 0.3\nback\nwait 0.25");
    EXPECT_EQ(shown, "AB");
    // A close names the type it is meant for. No gift is open, so the first call does nothing; the
    // second closes B and shows C at once.
    SignalBus::Get<ClosePopUpSignal>().Invoke(TypeName<Gift>()).Invoke(TypeName<Notice>());
    EXPECT_EQ(shown, "ABC");
}

TEST_F(PopUpServiceTest, ACriticalOneGoesFirstAndTheInterruptedOneReturnsOnlyIfAsked)
{
    // X interrupts A in both rounds. If A may reopen, it is shown again ahead of the waiting B,
    // giving "AXAB"; if it is dropped, B follows X directly.
    for (const auto& [interrupted, order] :
        {std::pair(Interrupted::Reopens, "AXAB"), std::pair(Interrupted::IsDropped, "AXB")}) {
        shown.clear();
        Open("A");
        Open("B");
        PopUps().OpenCritical<Notice>(interrupted, std::string("X"), &shown);
        CloseAll();
        EXPECT_EQ(shown, order);
    }
}

TEST_F(PopUpServiceTest, ClosingTwiceAdvancesTheQueueOnce)
{
    Open("A");
    Open("B");
    Open("C");
    auto& first = dynamic_cast<IPopUp&>(*game.GetRuntime().Root().Find("Notice"));
    // Three closes reach the same pop-up while it is going away. Were each to advance the queue, C
    // would be shown as well.
    first.Close();
    first.Close();
    first.CloseSync();
    game.Pass(1);
    EXPECT_EQ(shown, "AB");
}

TEST_F(PopUpServiceTest, ClearKeepsGiftsThatHaveNotBeenShown)
{
    Open<Gift>("1");
    Open("A");
    Open<Gift>("2");
    // The first gift is already open and must not come again. Of the two that wait, the notice is
    // dropped and the gift stays.
    PopUps().Clear();
    CloseAll();
    EXPECT_EQ(shown, "12");
}

TEST_F(PopUpServiceTest, AnOpenThatWaitsForTheFadeIsShownOnceAfterACriticalOne)
{
    {
        const ScreenTransition transition(TransitionScreenType::Arena);
        Open<Gift>("1");
        PopUps().OpenCritical<Notice>(Interrupted::IsDropped, std::string("X"), &shown);
        // Nothing may be shown while the transition covers the screen, even after a second. Once
        // it lifts, the critical one goes ahead of the gift that was opened earlier.
        game.Pass(1);
        EXPECT_EQ(shown, "");
    }
    CloseAll();
    EXPECT_EQ(shown, "X1");
}

TEST_F(PopUpServiceTest, OneThatCannotBeShownIsReportedAndTheQueueMovesOn)
{
    Open("A");
    PopUps().Open<Unregistered>();
    Open<Gift>("broken");
    Open("B");
    // Closing A leads past two that fail, the unknown type and the gift that throws. Each is
    // reported once, and B is up before the call returns.
    SignalBus::Get<ClosePopUpSignal>().Invoke(TypeName<Notice>());
    EXPECT_EQ(shown, "AB");
    EXPECT_EQ(game.TakeFailures().size(), 2u);
    Play("expect Notice\nabsent Notice#2\nabsent Gift");
}

} // namespace
