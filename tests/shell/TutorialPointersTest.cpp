/*
 * Moves time forward over two tutorial pointers, the dragging finger and the bobbing hand, and
 * compares their place on the screen with the expected one. The finger's fixture builds the two
 * ends and a hidden finger, and activates it only when both ends are set. The hand's tests read it
 * after pi/2 seconds, when a sine of the time reaches 1 and the hand is furthest from its rest.
 */
#include "duels/DuelsSignals.h"
#include "shell/tutorials/view/IdleHandMovement.h"
#include "support/RuntimeTest.h"

#include <numbers>

namespace {

using Tutorials::IdleHandMovement;
using Tutorials::TutorialFingerDrag;

// A finger that drags from (100, 200) to (500, 600), with the default timing.
struct FingerDragTest : RuntimeTest {
    FingerDragTest()
    {
        start.SetScreenPosition({100, 200});
        end.SetScreenPosition({500, 600});
        drag.startPos = &start;
        drag.endPos = &end;
        finger.SetActive(true);
    }

    // The members are built in the order in which they are declared, so finger must stay above
    // drag, whose component is added to it.
    Node& start = root.Add(Make().Size(10).At(Anchor::TopLeft));
    Node& end = root.Add(Make().Size(10).At(Anchor::TopLeft));
    Node& finger = root.Add(Make().Size(10).At(Anchor::TopLeft).Hidden());
    TutorialFingerDrag& drag = finger.AddComponent<TutorialFingerDrag>();
};

TEST_F(FingerDragTest, ACycleDragsRestsVanishesAndStartsAgain)
{
    struct Moment {
        double seconds;
        Base::Vec2 position;
        bool seen;
    };
    const Moment moments[] = {
        {0.75, {300, 400}, true}, // Half way.
        {1.6, {500, 600}, true}, // Resting where it arrived.
        {1.9, {500, 600}, false}, // Gone for the rest of the pause.
        {2.02, {100, 200}, true}, // On its way again, from the start.
    };
    double passed = 0;
    for (const Moment& moment : moments) {
        // The moments count from the start of the drag, so only the rest is passed: 0.85 seconds
        // from 0.75 to 1.6.
        Pass(moment.seconds - passed);
        passed = moment.seconds;
        const Base::Vec2 at = finger.ScreenPosition();
        // The tolerance leaves room for the last moment, when the finger has already moved a
        // little away from the start.
        EXPECT_NEAR(at.x, moment.position.x, 12) << moment.seconds;
        EXPECT_NEAR(at.y, moment.position.y, 12) << moment.seconds;
        // During the pause the finger vanishes by its alpha alone. Its node stays active, which
        // lets the cycle go on.
        EXPECT_EQ(finger.Alpha() > 0, moment.seen) << moment.seconds;
    }
    EXPECT_TRUE(finger.IsActive());
}

TEST_F(FingerDragTest, DroppingAnEggHidesItAtOnceAndADragWithoutLoopEndsByItself)
{
    Pass(0.4);
    SignalBus::Get<Duels::SlotDroppedSignal>().Invoke();
    EXPECT_FALSE(finger.IsActive());

    // The loop is switched off before the finger is activated again, and three seconds are longer
    // than the whole cycle of about two.
    drag.loop = false;
    finger.SetActive(true);
    Pass(3);
    EXPECT_FALSE(finger.IsActive());
}

using IdleHandTest = RuntimeTest;

TEST_F(IdleHandTest, AtAQuarterTurnTheHandIsOneUnitFromItsTargetAlongItsAngle)
{
    struct Case {
        float angle;
        Base::Vec2 offset;
    };
    // The canvas's y grows downwards, so 0 points up.
    const Case cases[] = {{0, {0, -1}}, {90, {1, 0}}, {180, {0, 1}}};
    std::vector<Node*> hands;
    for (const Case& c : cases) {
        Node& hand = root.Add(Make().Size(10).At(Anchor::TopLeft));
        hand.AddComponent<IdleHandMovement>().StartMovement({300, 300}, c.angle);
        hands.push_back(&hand);
    }
    Pass(std::numbers::pi / 2);
    for (std::size_t i = 0; i < hands.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_NEAR(hands[i]->ScreenPosition().x, 300 + c.offset.x, 0.01) << c.angle;
        EXPECT_NEAR(hands[i]->ScreenPosition().y, 300 + c.offset.y, 0.01) << c.angle;
        // A node's rotation counts the other way round from the angle: 90 turns the hand to -90.
        EXPECT_FLOAT_EQ(hands[i]->Rotation(), -c.angle);
    }
}

TEST_F(IdleHandTest, AHandPlacedByHandBobsTheWayItIsTurnedOnTheScreen)
{
    // Turned a quarter clockwise in all, as StartMovement turns a hand for 90: it bobs sideways from where it stands.
    Node& holder = root.Add(Make().Size(100).At(Anchor::TopLeft, {250, 250}));
    holder.SetRotation(-30);
    auto placed = Make().Size(10).At(Anchor::Center);
    placed->SetRotation(-60);
    placed->AddComponent<IdleHandMovement>().externalHand = true;
    Node& hand = holder.Add(std::move(placed));
    // The resting place is read only after the hand has joined its turned holder, because the
    // holder decides where the hand stands on the screen. The two rotations add up to -90, hence
    // the step of one unit in x alone.
    const Base::Vec2 rest = hand.ScreenPosition();
    Pass(std::numbers::pi / 2);
    EXPECT_NEAR(hand.ScreenPosition().x, rest.x + 1, 0.01);
    EXPECT_NEAR(hand.ScreenPosition().y, rest.y, 0.01);
}

} // namespace
