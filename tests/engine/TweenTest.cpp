/*
 * Checks easing values and the life of tweens as the runtime's frames advance them. The tests in
 * the fixture start tweens on a node under the root, move time on with Step or Pass, then read the
 * node back. Await turns a tween into a task, whose result tells a completed tween from one that
 * ended early.
 */
#include "engine/tweens/Tween.h"
#include "engine/scene/Element.h"
#include "support/RuntimeTest.h"

using namespace Engine;

namespace {

struct TweenTest : RuntimeTest {
    Node& node = root.Add(Make());
};

Task<bool> Await(Tween tween)
{
    co_return co_await tween;
}

TEST(Easing, MatchesKnownPoints)
{
    const std::tuple<Ease, float, float> cases[] = {{Ease::Linear, 0.25f, 0.25f}, {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutQuad, 0.5f, 0.75f}, {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InBack, 0.5f, -0.08770f},
        {Ease::OutBack, 0.5f, 1.08770f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 1, 1}};
    for (const auto& [ease, time, value] : cases)
        EXPECT_NEAR(Evaluate(ease, time), value, 1e-4) << int(ease);

    const Curve hill{{0, 0}, {0.5f, 2}, {1, 1}};
    EXPECT_FLOAT_EQ(Evaluate(hill, 0.5f), 2);
    EXPECT_LT(Evaluate(hill, 0.55f), 2);
    // Time 3 lies past the last key, so the curve holds that key's value.
    EXPECT_FLOAT_EQ(Evaluate(hill, 3), 1);
}

TEST_F(TweenTest, OfZeroLengthCompletesLaterInTheFrameNotInTheCall)
{
    const auto done = Await(Tweens::Fade(node, 0, 0));
    // The call itself leaves the alpha at 1, even with no duration; the change comes with the next
    // frame.
    EXPECT_EQ(node.Alpha(), 1);
    Step();
    EXPECT_EQ(node.Alpha(), 0);
    EXPECT_TRUE(done.Result());
}

TEST_F(TweenTest, KillingIsNotCompleting)
{
    std::string heard;
    const Tween tween =
        Tweens::Move(node, {100, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { heard += "complete"; }).OnKill([&] {
            heard += "kill";
        });
    const auto done = Await(tween);
    Pass(0.5);
    tween.Kill();
    Pass(1);
    // Half of a one-second linear move to 100 is 50. The extra second before this shows that a
    // killed tween stays where it stopped.
    EXPECT_NEAR(node.Position().x, 50, 0.1);
    EXPECT_EQ(heard, "kill");
    EXPECT_FALSE(done.Result());
}

TEST_F(TweenTest, DiesSilentlyWithItsNodeEvenInsideASequence)
{
    bool called = false;
    const auto done = Await(Tweens::Scale(node, 2, 1).OnComplete([&] { called = true; }));
    // The sequence belongs to root, which lives on, while the rotation inside it has yet to start
    // when its node is destroyed.
    Tweens::Sequence(root).AppendInterval(0.5f).Append(Tweens::Rotate(node, 90, 1));
    Step();
    node.Destroy();
    Pass(2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(done.Result());
}

TEST_F(TweenTest, ASequenceRunsEachStepFromWhereTheLastLeftOffAndRestarts)
{
    int rounds = 0;
    Tweens::Sequence(node)
        .Append(Tweens::Move(node, {100, 0}, 1))
        .Join(Tweens::Fade(node, 0, 0.5f))
        .Append(Tweens::Move(node, {100, 40}, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { ++rounds; })
        .SetLoops(2);
    Pass(0.5);
    EXPECT_EQ(node.Alpha(), 0);
    Pass(1);
    EXPECT_EQ(node.Position().x, 100);
    // After 1.5 seconds the second move is halfway from 0 to 40.
    EXPECT_NEAR(node.Position().y, 20, 0.1);
    // Two rounds of 2 seconds end at 4, so 6.5 seconds in total would show a third.
    Pass(5);
    EXPECT_EQ(rounds, 2);
}

TEST_F(TweenTest, AYoyoComesBack)
{
    Tweens::Move(node, {0, 10}, 1).SetLoops(2, LoopType::Yoyo);
    Pass(1);
    EXPECT_NEAR(node.Position().y, 10, 0.01);
    Pass(1.1);
    EXPECT_EQ(node.Position().y, 0);
}

TEST_F(TweenTest, AFailingStepIsReportedOnceAndEndsThatTweenOnly)
{
    int calls = 0;
    // The counter is part of the message, so a callback that ran again after throwing would add
    // "Tween error: 2".
    Tweens::Value(node, 0, 1, 1, [&](double) { throw std::runtime_error(std::to_string(++calls)); });
    Tweens::Fade(node, 0, 0.1f);
    Pass(1);
    EXPECT_THAT(TakeFailures(), testing::ElementsAre("Tween error: 1"));
    EXPECT_EQ(node.Alpha(), 0);
}

} // namespace
