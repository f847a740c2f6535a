/*
 * Lays out room for all the rewards, then adds their cards one at a time with a pause between
 * them. Reveal runs as a coroutine beside the speed button, and the two share _speedMultiplier,
 * _finished and _gap. A click changes the speed and cancels the pause under way, so that the next
 * card comes at once.
 */
#include "items/chests/view/ChestOpenedPopUp.h"

#include "items/chests/view/ChestItemRevealView.h"
#include "items/view/Confetti.h"
#include "ui/animation/KGIdleAnimation.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/SpritesService.h"

#include <algorithm>

namespace Chests {
namespace {

constexpr int RevealColumns = 4;
constexpr int MostRowsInView = 3;
constexpr float ListWidth = 928;
constexpr float ListPadding = 40;

// The pause is divided by the speed: 0.7 seconds at first, 0.07 at the fast speed and 0.0007 at
// the top one.
constexpr float SecondsBetweenCards = 0.7f;
constexpr int FastSpeed = 10;
constexpr int TopSpeed = 1000;

} // namespace

void ChestOpenedPopUp::Build()
{
    const IdleMotion throb{.scaleAmount = 1.06f, .scaleDuration = 0.6f, .moveAmount = 10, .moveDuration = 0.6f};
    Add(kit::Dimmer());
    Add(kit::Column(kit::Stack(kit::Rays(1400),
                        kit::Icon("ui/glow", 900).Tint(kit::Gold.WithAlpha(0.7f)).At(Anchor::Center),
                        Make<Items::Confetti>().Size(1080, 620).At(Anchor::Center),
                        kit::Icon(340).WithComponent<KGIdleAnimation>(throb).Bind(chestSprite)),
        kit::Surface(kit::Framed(kit::Night, kit::Radius::Dialog, kit::Palettes::Menu.face))
            .Width(ListWidth + 32)
            .Padding({16, 90, 16, 16})
            .Margin({0, 50, 0, 24})
            .With(kit::ScrollList(kit::Grid(RevealColumns).Spacing(0).Align(Anchor::TopLeft).Bind(itemsContainer))
                      .Bind(list),
                kit::Ribbon("Chest Opened!").At(Anchor::Top, {0, -88}), kit::CloseButton().Bind(closeButton)),
        kit::PrimaryButton().Width(440).Bind(speedButton).OnClick([this] { OnSpeedClicked(); })));
}

void ChestOpenedPopUp::Initialize(const ChestOpenedPopUpArgs& args)
{
    chestSprite->SetSprite(SpritesService::GetSprite(args.ChestSprite));

    // The cards' places are fixed from the start, so that none shifts as the next arrives.
    const int cards = std::max(int(args.Rewards.size()), 1);
    // Six rewards need 2 rows of four. Their full row is 4 * 216 = 864 wide, which leaves a margin
    // of 32 on the left, while a single card gets 356 and so stands in the middle.
    const int rows = (cards + RevealColumns - 1) / RevealColumns;
    const float margin = (ListWidth - float(std::min(cards, RevealColumns)) * ChestItemRevealView::Width) / 2;
    itemsContainer->EditFlow().padding = {margin, ListPadding, 0, 0};
    // Rows beyond the third are reached by scrolling.
    list->SetHeight(float(std::min(rows, MostRowsInView)) * ChestItemRevealView::Height + ListPadding);

    UpdateSpeedButton();
    Reveal(args.Rewards).Forget();
}

// The rewards are taken by value because the coroutine is still running after Initialize has
// returned.
Task<> ChestOpenedPopUp::Reveal(std::vector<Items::ItemState> rewards)
{
    for (const Items::ItemState& reward : rewards) {
        Guarded("Reward error", [&] { AddCard(reward); });
        // No pause follows the last card. It is told by its address, since two rewards may well be
        // equal. An empty list skips the loop and is finished at once.
        if (&reward == &rewards.back())
            break;
        try {
            co_await Delay(SecondsBetweenCards / float(_speedMultiplier), _gap.Token());
        } catch (const OperationCanceled&) {
            // The player is in a hurry: on to the next card.
        }
    }
    _finished = true;
    UpdateSpeedButton();
}

void ChestOpenedPopUp::AddCard(const Items::ItemState& reward)
{
    itemsContainer->Add(Make<ChestItemRevealView>()).Initialize(reward);
    // Keeps the newest card in view once the rows no longer fit.
    list->SetOffset(list->MaximumOffset());
}

void ChestOpenedPopUp::OnSpeedClicked()
{
    if (!CanHurry()) {
        CloseSync();
        return;
    }
    // The new speed must be set before Cancel, because the resumed reveal reads it for its next
    // pause.
    _speedMultiplier = _speedMultiplier == 1 ? FastSpeed : TopSpeed;
    UpdateSpeedButton();

    // The reveal goes on inside Cancel, and must find a fresh source for its next wait.
    std::exchange(_gap, {}).Cancel();
}

bool ChestOpenedPopUp::CanHurry() const
{
    return !_finished && _speedMultiplier != TopSpeed;
}

// Has to run after each change of _finished or _speedMultiplier, so that the label matches what a
// click will do.
void ChestOpenedPopUp::UpdateSpeedButton()
{
    speedButton->SetLabel(!CanHurry() ? "Continue" : _speedMultiplier == 1 ? "Faster" : "Show all");
    speedButton->SetPalette(CanHurry() ? kit::Palettes::Secondary : kit::Palettes::Primary);
}

} // namespace Chests
