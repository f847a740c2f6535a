/*
 * Chooses the pictures, light and mood for a rewards context and builds the banner from them. The
 * look is handed to the constructor because Build already reads it for the eggs, their motion and
 * the title's colour. Show then sets the title and plays the entrance.
 */
#include "items/view/RewardScreenContentView.h"

#include "engine/tweens/Tween.h"
#include "ui/animation/KGIdleAnimation.h"
#include "ui/kit/Kit.h"

namespace Items {

RewardsLook RewardsLook::Of(RewardsContextType context)
{
    using enum RewardsContextType;
    switch (context) {
    case ArenaLose:
    case DungeonLose:
    case PirateLose:
    // Only this row clears isCheerful; the others leave it at its default of true. The names are
    // views of string literals, so a look can be copied and kept.
    case DuelLose: return {"ui/egg-beaten", "ui/egg-sad-fire", "ui/egg-sad-water", kit::Violet, false};
    case LevelUp: return {"sprites/Lightning", "sprites/Zapstrike", "sprites/Pinkgarden", kit::BarColor::Experience};
    case VIPDailyRewards: return {"sprites/XXLargeOpenChest", "sprites/Coralhorn", "sprites/Sunflower", kit::Gold};
    case FarmFinished: return {"sprites/Scarecrow", "sprites/Sunflower", "sprites/Greengarden", kit::BarColor::Health};
    case DailySpin:
    case PromoCodesRewards:
    case Chest:
    case None: return {"sprites/LargeOpenChest", "sprites/Flameclaw", "sprites/Bluefin", kit::Gold};
    // Any context without a case of its own lands here, so a new kind of defeat needs a case above
    // or it gets a cheerful banner.
    default: return {"ui/egg-champion", "sprites/Flameclaw", "sprites/Bluefin", kit::Gold};
    }
}

void RewardScreenContentView::Build()
{
    SetWidth(1040);
    SetHeight(560);
    SetPivot({0.5f, 0.75f});
    // The three hop times differ, so that the eggs do not jump in step.
    Add(Egg(_look.leftFriend, 300, -10, 0.34f).At(Anchor::Bottom, {-290, -176}));
    Add(Egg(_look.rightFriend, 300, 10, 0.41f).At(Anchor::Bottom, {290, -176}));
    Add(Egg(_look.hero, 460, 0, 0.9f).At(Anchor::Bottom, {0, -150}));
    Add(kit::Ribbon().Size(1020, 254).Padding({160, 24, 160, 76}).At(Anchor::Bottom).Bind(contentTitle));
    contentTitle->SetStyle(kit::Outlined(112, _look.isCheerful ? kit::Gold : White));
}

Element<Image> RewardScreenContentView::Egg(std::string_view picture, float size, float tilt, float hopSeconds) const
{
    // A cheerful egg moves and a sad one changes its scale, so hopSeconds has no effect on a sad
    // look.
    const IdleMotion hop{.scaleDuration = 0, .moveAmount = 20, .moveDuration = hopSeconds};
    const IdleMotion sigh{.scaleAmount = 0.97f, .moveDuration = 0};
    return kit::Icon(picture, size).Rotation(tilt).WithComponent<KGIdleAnimation>(_look.isCheerful ? hop : sigh);
}

Task<> RewardScreenContentView::Show(std::string title)
{
    contentTitle->SetText(title);
    SetActive(true);
    // The start values are set before the tweens, which name only their targets. The task ends
    // with the longer of the two, after 0.9 seconds.
    SetAlpha(0);
    SetScale(StartScale);
    co_await WhenAll(Tweens::Fade(*this, 1, FadeDuration),
        Tweens::Scale(*this, 1, ScaleDuration).SetEase(Ease::OutBounce));
}

} // namespace Items
