/*
 * Steps animations on a virtual clock in an empty scene and checks positions, scales and pictures
 * at chosen moments. The tasks that the animations return show whether one has finished, and
 * whether it succeeded or was cut short. Clips also follow a shared duel clock, which sets their
 * speed and stops them.
 */
#include "duels/DuelsTask.h"
#include "engine/core/Shared.h"
#include "support/RuntimeTest.h"
#include "ui/animation/KGAnimationClip.h"
#include "ui/animation/KGBlinkingAnimation.h"
#include "ui/animation/KGIdleAnimation.h"
#include "ui/animation/KGScrollingBackground.h"
#include "ui/animation/KGShowHideAnimationItem.h"
#include "ui/kit/Kit.h"

namespace {

struct AnimationTest : RuntimeTest {
    // Four pictures share one second, so at normal speed each stands for 0.25 seconds.
    KGAnimationClip& AddClip()
    {
        std::vector<Sprite> sheets;
        for (const char* name : {"ui/gold", "ui/gems", "ui/key", "ui/star"})
            sheets.push_back(Sprite::Named(name));
        return root.Add(Make<KGAnimationClip>(sheets, 1.0f));
    }
};

TEST_F(AnimationTest, ASlideStartsFromTheFarEndAndTheLatestCallWins)
{
    auto& item = root.Add(Make<KGShowHideAnimationItem>(Vec2{0, 400}, 0.5f));
    const Task<> shown = item.Show(false);
    // The item jumps to its hidden place before any frame has run.
    EXPECT_EQ(item.Position().y, 400);
    Pass(0.4);
    EXPECT_FALSE(shown.IsDone());
    Pass(0.2);
    EXPECT_TRUE(shown.HasSucceeded());
    EXPECT_EQ(item.Position().y, 0);

    const Task<> overtaken = item.Show(false);
    // Hiding at once overtakes the running slide. The slide's task still ends as a success, and
    // the item must not drift back to 0 later.
    EXPECT_TRUE(item.Hide(true).HasSucceeded());
    Pass(1);
    EXPECT_TRUE(overtaken.HasSucceeded());
    EXPECT_EQ(item.Position().y, 400);
}

TEST_F(AnimationTest, AClipPlaysBeforeAnyDuelAndEndsOnItsLastPicture)
{
    auto& clip = AddClip();
    clip.StartAnimation();
    Pass(0.3);
    // 0.3 seconds is past the first 0.25, hence the second picture.
    EXPECT_EQ(clip.GetSprite().Name(), "ui/gems");
    Pass(1);
    EXPECT_EQ(clip.GetSprite().Name(), "ui/star");
}

TEST_F(AnimationTest, AClipKeepsTheBattlesSpeedAndStopsWithTheDuel)
{
    CancellationSource duel;
    // At speed 2 a pass lasts 0.5 seconds and a picture 0.125. After 0.72 seconds the second pass
    // is 0.22 in, which is the second picture.
    Shared<Duels::DuelClock>() = {2, duel.Token()};
    auto& clip = AddClip();
    clip.looping = true;
    clip.StartAnimation();
    Pass(0.72);
    EXPECT_EQ(clip.GetSprite().Name(), "ui/gems") << "on its second pass";
    duel.Cancel();
    Pass(0.3);
    // Had the clip run on, 1.02 seconds would have brought it to the first picture of a third
    // pass.
    EXPECT_EQ(clip.GetSprite().Name(), "ui/gems");

    clip.StartAnimation();
    Pass(0.6);
    // 0.6 / 0.25 is 2.4, the third picture. At double speed it would be the first again.
    EXPECT_EQ(clip.GetSprite().Name(), "ui/key") << "after the duel, at normal speed";
}

TEST_F(AnimationTest, ASecondPopUndoesTheFirstAndEndsOnTheTextsOwnLook)
{
    Text& text = root.Add(kit::Number("145"));
    const Task<> first = KGBlinkingAnimation::Blink(text, kit::Alert, 0.5f, 1.3f);
    Pass(0.2);
    const Task<> second = KGBlinkingAnimation::Blink(text, kit::Alert, 0.5f, 1.3f);
    // The overtaken pop is done but has not succeeded, unlike an overtaken slide.
    EXPECT_TRUE(first.IsDone() && !first.HasSucceeded());
    Pass(0.24);
    // Close to the middle of its 0.5 seconds the pop is at its full size of 1.3.
    EXPECT_NEAR(text.Scale().x, 1.3, 0.03);
    Pass(0.3);
    EXPECT_TRUE(second.HasSucceeded());
    // The second pop began while the text was enlarged and tinted, yet it must return to the look
    // from before the first.
    EXPECT_EQ(text.Scale().x, 1);
    EXPECT_EQ(text.GetColor(), White);
}

TEST_F(AnimationTest, APopThatWasResetStaysPutAndOneWhoseTextGoesEndsQuietly)
{
    Text& text = root.Add(kit::Number("145"));
    KGBlinkingAnimation::Blink(text, kit::Alert, 0.5f, 1.3f).Forget();
    Pass(0.2);
    KGBlinkingAnimation::ResetAll();
    Pass(1);
    // A reset stops the pop without putting the scale back.
    EXPECT_GT(text.Scale().x, 1.2f);

    const Task<> pop = KGBlinkingAnimation::Blink(text, kit::Alert, 0.5f, 1.3f);
    // A new pop starts again from the text's own scale, not from the one left standing.
    EXPECT_LT(text.Scale().x, 1.05f);
    text.Destroy();
    Step(2);
    EXPECT_TRUE(pop.IsDone());
}

TEST_F(AnimationTest, ABackgroundDriftsAtItsSpeedAndKeepsItForAnUnknownOne)
{
    auto& background = root.Add(Make<KGScrollingBackground>().Fill());
    background.Initialize(White, White, ScrollingBackgroundSpeedType::Fast);
    // 9 stands for no listed speed, so the Fast of the call before must stay in force.
    background.Initialize(White, White, ScrollingBackgroundSpeedType{9});
    Pass(1);
    EXPECT_NEAR(dynamic_cast<Image&>(*background.Find("image")).TextureRect().y, 0.75, 0.02);
}

TEST_F(AnimationTest, AnIdleNodeSwingsOutAndBack)
{
    const Node& node =
        root.Add(Make().Scale(2).WithComponent<KGIdleAnimation>(IdleMotion{.scaleDuration = 1, .moveAmount = 10}));
    Pass(1);
    // The swing is relative to the node's own scale: from 2 it grows by a fifth to 2.4 in one
    // second, and takes another second to return.
    EXPECT_NEAR(node.Scale().x, 2.4, 0.01);
    EXPECT_NEAR(node.Position().y, -10, 0.1);
    Pass(1);
    EXPECT_NEAR(node.Scale().x, 2, 0.01);
}

} // namespace
