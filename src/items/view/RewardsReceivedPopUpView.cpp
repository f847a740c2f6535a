/*
 * Grants one page of rewards at once while the reveal of the same page runs on its own, so the
 * player has the rewards before the squares appear. Initialize drops small amounts, cuts off a
 * page, lays out the panel, starts banner and reveal, and then opens a pop-up for the remainder
 * and grants. Reveal adds the squares, then allows closing and starts the countdown. Until then a
 * tap only shortens the gaps between squares.
 */
#include "items/view/RewardsReceivedPopUpView.h"

#include "framework/utils/ListExtensions.h"
#include "items/ItemsSignals.h"
#include "items/view/Confetti.h"
#include "items/view/RewardScreenContentView.h"
#include "items/view/SquareItemRewardWidget.h"
#include "ui/home/HomeSignals.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopUpService.h"

#include <algorithm>

namespace Items {
namespace {

constexpr int Columns = 4;
constexpr Vec2 SquareSpacing{32, 40};

constexpr int SecondsToClose = 5;
constexpr int SecondsToCloseChest = 15;

} // namespace

void RewardsReceivedPopUpView::Build()
{
    syncClose = true;
    Add(kit::Dimmer());
    Add(kit::Column(Make().Size(1080, 760).At(Anchor::Top, {0, -110}).Bind(lights),
        kit::Panel(
            kit::Stack(kit::Divider(kit::InkHeading("Rewards")).Hidden().Bind(rewardsTitle)).FillWidth().Height(60),
            Make()
                .AsGrid(Columns, 0)
                .Spacing(SquareSpacing.x, SquareSpacing.y)
                .Align(Anchor::TopLeft)
                .Bind(rewardsContainer),
            kit::Note("Nothing this time.").Hidden().Bind(nothingText))
            .Width(920)
            .Spacing(28)
            .Padding({44, 96, 44, 64 + kit::Lip})
            .Margin({0, 452, 0, 0}),
        kit::Column(kit::Heading("Tap to continue").Hidden().Bind(tapToContinueText),
            kit::Quiet().Hidden().Bind(autoCloseText))
            .Spacing(4)
            .Size(920, 160),
        Make().At(Anchor::Top).Bind(bannerPlace)));
    Add(Make<Button>().Cover().Bind(speedUpButton).OnClick([this] { _animationSpeed = HurriedGap; }));
    // Added after speedUpButton and covering the same area, so once InviteTap shows it, taps close
    // the pop-up instead of hurrying it.
    Add(Make<Button>().Cover().Hidden().Bind(closeButton));
}

void RewardsReceivedPopUpView::Initialize(const RewardsReceivedPopUpViewArgs& args)
{
    std::vector<ItemState> waiting = args.Rewards;
    // The negated comparison also drops an amount that compares false with everything, as NaN
    // does.
    std::erase_if(waiting, [](const ItemState& reward) { return !(reward.amount >= 1); });
    // What stays in waiting goes to the next pop-up: 40 rewards come as pages of 16, 16 and 8.
    const std::vector<ItemState> page = ListExtensions::GetFirstAndRemove(waiting, RewardsPerPage);

    MakeRoomFor(page.size());
    ShowBanner(args.ContextType, args.Title);
    Reveal(page, args.ContextType).Forget();

    // Last, since a reward may set off anything, even the removal of this pop-up.
    if (std::exchange(*args.isGranted, true))
        return;
    // The new args carry a fresh isGranted, so the next page can be granted, and no
    // SettledWithGrant, so the settlement is applied with the first page only.
    if (!waiting.empty())
        ServiceLocator::Get<PopUpService>().Open<RewardsReceivedPopUpView>(
            RewardsReceivedPopUpViewArgs{args.Title, std::move(waiting), args.ContextType});
    SignalBus::Get<TriggerHomeRewardsSignal>().Invoke(page);
    // The grant comes first, so that the settlement always finds what it takes back.
    UseEach(page);
    for (const ItemState& settled : args.SettledWithGrant)
        Guarded("Reward error", [taken = settled.Clone()] {
            // An entry that cannot be used is skipped without a signal.
            if (!taken.ItCanBeUse())
                return;
            taken.Use();
            SignalBus::Get<RewardSettledSignal>().Invoke(taken);
        });
}

// The panel has its full size from the start, so that nothing shifts as the squares arrive.
void RewardsReceivedPopUpView::MakeRoomFor(std::size_t rewards)
{
    const auto span = [](int squares, float spacing) {
        // There is one gap fewer than squares: 4 columns take 4 * (176 + 32) - 32 = 800.
        return float(squares) * (SquareItemRewardWidget::UsualSize + spacing) - spacing;
    };
    // At least one square is measured, since a span of 0 would be negative. Rows round up: 6
    // rewards give (6 + 3) / 4 = 2.
    const int count = std::max(int(rewards), 1);
    const int columns = std::min(count, Columns);
    rewardsContainer->EditFlow().columns = columns;
    rewardsContainer->SetWidth(span(columns, SquareSpacing.x));
    rewardsContainer->SetHeight(span((count + Columns - 1) / Columns, SquareSpacing.y));
    rewardsContainer->SetActive(rewards > 0);
    nothingText->SetActive(rewards == 0);
}

void RewardsReceivedPopUpView::ShowBanner(RewardsContextType context, const std::string& title)
{
    const RewardsLook look = RewardsLook::Of(context);
    lights->Add(kit::Rays(1700, look.light));
    lights->Add(kit::Icon("ui/glow", 1100).Tint(look.light.WithAlpha(0.7f)).At(Anchor::Center));
    if (look.isCheerful)
        lights->Add(Make<Confetti>().Fill());
    // Fading the parent brings in rays, glow and confetti together, in the same time as the
    // banner.
    lights->SetAlpha(0);
    Tweens::Fade(*lights, 1, RewardScreenContentView::FadeDuration);

    bannerPlace->Add(Make<RewardScreenContentView>(look)).Show(title).Forget();
}

// The rewards are taken by value because the coroutine runs on after Initialize has returned and
// its page is gone.
Task<> RewardsReceivedPopUpView::Reveal(std::vector<ItemState> rewards, RewardsContextType context)
{
    co_await Delay(0.5);
    rewardsTitle->SetActive(true);
    rewardsTitle->SetAlpha(0);
    rewardsTitle->SetScale(0.3f);
    co_await WhenAll(Tweens::Fade(*rewardsTitle, 1, 0.3f).SetEase(Ease::Linear),
        Tweens::Scale(*rewardsTitle, 1, 0.5f).SetEase(Ease::Linear));

    for (const ItemState& reward : rewards) {
        // The gap is read anew for each square, so a tap takes effect from the next wait.
        // Untouched, 16 rewards take 1 second for the title and 17 gaps of 0.25, or 5.25 seconds
        // in all.
        co_await Delay(_animationSpeed / 1000.0);
        // Guarded one by one, since an exception that left this coroutine would end it before
        // InviteTap, with closeButton still hidden and no countdown.
        Guarded("Reward error", [&] { AddSquare(reward); });
    }
    co_await Delay(_animationSpeed / 1000.0);

    InviteTap();
    CountDown(context == RewardsContextType::Chest ? SecondsToCloseChest : SecondsToClose).Forget();
}

void RewardsReceivedPopUpView::AddSquare(const ItemState& reward)
{
    auto square = Make<SquareItemRewardWidget>().Scale(0);
    square->Initialize(reward, false);
    Tweens::Scale(rewardsContainer->Add(std::move(square)), 1, 0.3f).SetEase(Ease::OutBack, 3);
}

void RewardsReceivedPopUpView::InviteTap()
{
    closeButton->SetActive(true);
    for (Text* text : {tapToContinueText.Get(), autoCloseText.Get()}) {
        // Scaled to nothing before being shown, so that the text never appears at full size first.
        text->SetScale(0);
        text->SetActive(true);
        Tweens::Scale(*text, 1, 0.5f).SetEase(Ease::Linear);
    }
}

Task<> RewardsReceivedPopUpView::CountDown(int seconds)
{
    // Shows 5, 4, 3, 2, 1 for a second each and never 0, then closes.
    for (; seconds > 0; --seconds) {
        autoCloseText->SetText(fmt::format("Will close automatically in {} seconds", seconds));
        co_await Delay(1, _countDown.Token());
    }
    Close();
}

void RewardsReceivedPopUpView::Close()
{
    // Both ways of closing cancel the countdown first, so that it does not go on waiting to close
    // a pop-up that is already closed.
    _countDown.Cancel();
    IPopUp::Close();
}

void RewardsReceivedPopUpView::CloseSync()
{
    _countDown.Cancel();
    IPopUp::CloseSync();
}

} // namespace Items
