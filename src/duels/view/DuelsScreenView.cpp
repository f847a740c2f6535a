#include "duels/view/DuelsScreenView.h"

#include "framework/utils/TimeFormatUtils.h"
#include "shell/tutorials/TutorialItem.h"
#include "shell/tutorials/view/IdleHandMovement.h"
#include "ui/animation/KGShowHideAnimationItem.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"

namespace Duels {
namespace {

constexpr Color Urgent{1, 0, 0, 1};

// Places a child by its top left corner on the canvas.
template <class T>
Element<T> Placed(Element<T> element, float x, float y)
{
    return std::move(element).At(Anchor::TopLeft, {x, y});
}

Element<Node> Hint(std::string text)
{
    return kit::Toast(std::move(text)).At(Anchor::TopLeft, {62, 1440}).Width(956);
}

// The elements that the first duel's tutorials lift, with the steps they take part in. Only the start button is tapped
// through the dimmer; the others are shown.
template <class T>
Element<T> Guided(Element<T> element, std::vector<Tutorials::TutorialItemData> data, bool clickTarget = false)
{
    return std::move(element).template WithComponent<Tutorials::TutorialItem>(std::move(data), clickTarget,
        clickTarget);
}

} // namespace

const std::vector<std::string_view>& DuelsScreenView::StageScenery()
{
    static const std::vector<std::string_view> scenery{"meadow", "forest", "beach", "desert", "caves", "frost", "storm",
        "swamp", "volcano", "shadow"};
    return scenery;
}

void DuelsScreenView::Build()
{
    Add(kit::Backdrop("scenery/duel-meadow").Bind(background));

    // The versus badge on the river, under the boards: the heads of the front row stand over it.
    Add(Make<Box>(kit::Raised(kit::Palettes::Danger, kit::Radius::Round))
            .Size(124, 84)
            .At(Anchor::Top, {0, 806})
            .Bind(versusBadge)
            .With(kit::Heading("VS").FontSize(54).At(Anchor::Center)));
    // The boards, with the river between them.
    Add(Placed(Make<DuelBoardView>(true).Size(956, 622).Named("enemyBoard").Bind(enemyBoard), 62, 180));
    Add(Guided(Placed(Make<DuelBoardView>(false).Size(956, 622).Named("playerBoard").Bind(playerBoard), 62, 894),
        {{Tutorials::TutorialId::FirstLevel, false, {{1}}}, {Tutorials::TutorialId::StartBattle, false, {{1}}}}));
    // The top bar, over the boards: the world boss stands tall enough to reach it.
    Add(Placed(kit::IconButton("ui/pause").Bind(pauseButton), 22, 24));
    // "World Boss" and the like shrink to keep clear of the gold.
    Add(Placed(kit::Title("Stage 1").FontSize(60).Width(268).Align(Anchor::Left).Bind(levelText), 186, 18));
    Add(Placed(kit::Counter(kit::Icon("ui/gold", 48), kit::LightNumber("0").FontSize(36).Bind(goldText))
                   .Height(58)
                   .Bind(GoldContainer),
        470, 20));
    Add(Placed(kit::Counter(kit::Icon("ui/clock", 44), Make<Text>("00:00", kit::Bold(42, White)).Bind(timerText))
                   .Size(176, 58)
                   .Pivot({0.5f, 0.5f})
                   .Bind(timerComponent),
        722, 20));
    Add(Placed(Make().Size(176, 100).Bind(TimerToolTipContainer), 722, 80));
    Add(Placed(kit::ProgressBar(kit::BarColor::Progress, 46)
                   .Width(690)
                   .Bind(duelProgress)
                   .With(kit::Label("0%").Bind(duelProgressText).At(Anchor::Center)),
        184, 94));
    Add(Placed(kit::IconButton("ui/fast", kit::Palettes::Secondary)
                   .Bind(changeBattleSpeedButton)
                   .With(kit::Label("x1").At(Anchor::Bottom, {0, -6}).Bind(battleSpeedText)),
        928, 24));

    // On the river, over the versus badge, clear of both boards' squares.
    Add(Guided(Make<KGShowHideAnimationItem>(Vec2{0, 1200}, 0.35f, Ease::OutBack, Ease::InBack)
                   .Size(400, 106)
                   .At(Anchor::Top, {0, 796})
                   .Bind(startButton)
                   .With(kit::BuyButton("Start").FontSize(56).Fill().Bind(startButtonFace)),
        {{Tutorials::TutorialId::StartBattle, false, {{2, "."}}}}, true));

    // The holder and the controls.
    Add(Guided(Make<DuelHolderView>().At(Anchor::Top, {0, 1548}).Bind(holderView),
        {{Tutorials::TutorialId::FirstLevel, false, {{2}}}}));
    Add(Placed(kit::Counter(kit::LightAmount(50).Bind(currentManaView)).Size(226, 96).Bind(currentManaContainer), 62,
        1786));
    Add(Placed(Make().Size(226, 100).Bind(ManaToolTipContainer), 62, 1700));
    Add(Guided(Placed(kit::PrimaryButton("Summon")
                          .Size(480, 138)
                          .Bind(summonButton)
                          .With(kit::Counter(kit::Price(40).Bind(manaRequireView)).Padding({16, 4, 16, 4}),
                              Make<Box>(kit::Dim, kit::Radius::Button)
                                  .Cover()
                                  .Hidden()
                                  .With(kit::Icon("ui/lock", 80).At(Anchor::Center))
                                  .Bind(summonButtonLockContainer)),
                   316, 1766),
        {{Tutorials::TutorialId::FirstLevel, false, {{2}}}}));
    Add(Make<KGShowHideAnimationItem>(Vec2{400, 0}, 0.3f, Ease::OutBack, Ease::InBack)
            .Size(214, 138)
            .At(Anchor::TopLeft, {836, 1766})
            .Bind(BoostersTab)
            .With(kit::MenuButton("Boosters")
                    .AsColumn(0)
                    .Fill()
                    .Bind(boostersTabButton)
                    .With(kit::Icon("sprites/DamageBooster", 84))
                    .Apply([](kit::FaceButton& button) {
                        button.SetFontSize(34);
                        // The picture above its name.
                        button.Label().SetSiblingIndex(button.ChildCount() - 1);
                    })));
    Add(kit::Tray(kit::Heading("Boosters").FontSize(48), kit::Column().Spacing(16).FillWidth().Bind(boosterList))
            .Padding(24)
            .Width(640)
            .At(Anchor::TopRight, {-30, 960})
            .BlockInput()
            .Hidden()
            .Bind(boosterContainer));

    Add(Hint("Tap Summon to call an egg from your team").Bind(firstLevelFtuePart2).Hidden());
    Add(Hint("Drag the egg onto your board").Bind(firstLevelFtuePart3).Hidden());
    Add(Make<Image>(Sprite::Named("ui/hand"))
            .Size(150)
            .Pivot(Anchor::Top)
            .At(Anchor::TopLeft)
            .Bind(dragHint)
            .WithComponent<Tutorials::TutorialFingerDrag>()
            .Hidden());
    dragHint->SetInputEnabled(false);

    Add(kit::Stack(
        kit::Dialog("Paused", kit::Body("The duel waits for you.").Margin(0, 24),
            kit::Row(kit::DangerButton("Quit").Bind(quitButton), kit::BuyButton("Resume").Bind(resumeButton))))
            .Fill()
            .Hidden()
            .Bind(pausePopUp));
    // The back key pauses the duel, and resumes it from the pause.
    pauseButton->SetAnswersBackKey(true);
    resumeButton->SetAnswersBackKey(true);
    SetActive(false);
}

void DuelsScreenView::SetBackground(std::string_view scenery)
{
    background->SetSprite(Sprite::Named("scenery/duel-" + std::string(scenery)));
}

void DuelsScreenView::ShowTimer(float secondsLeft, bool urgent)
{
    timerText->SetText(TimeFormatUtils::FormatTimeMMSS(secondsLeft));
    timerText->SetColor(urgent ? Urgent : White);
}

} // namespace Duels
