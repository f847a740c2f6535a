/*
 * Covers the screen with two halves that carry the same icon. Prepare parks the halves outside the
 * canvas, ShowTransition picks the icon and starts the slide inwards, and HideTransition waits for
 * that slide before it sends them out again. The slide is kept in _show, and isTransitioning tells
 * HideTransition whether there is anything to hide.
 */
#include "ui/loader/view/TransitionScreenView.h"

#include "platform/Display.h"
#include "ui/kit/Kit.h"

#include <algorithm>
#include <stdexcept>

namespace KGInfrastructure {
namespace {

constexpr float TransitionDuration = 0.8f;
// Each half covers half the canvas, so a shift by its own width clears the screen: on a canvas
// 1000 wide, 500.
constexpr float PanelWidth = Platform::CanvasSize.x / 2;

struct TransitionScreenTypePair {
    TransitionScreenType type;
    std::string_view sprite;
};

constexpr TransitionScreenTypePair TransitionScreenTypePairs[] = {{TransitionScreenType::Arena, "ui/swords"},
    {TransitionScreenType::Clan, "ui/banner"}, {TransitionScreenType::WorldBoss, "ui/boss"},
    {TransitionScreenType::Leaderboard, "ui/crown"}, {TransitionScreenType::Tournament, "ui/trophy"},
    {TransitionScreenType::Pirate, "ui/skull"}, {TransitionScreenType::Level, "ui/star"},
    {TransitionScreenType::EnterServer, "ui/globe"}, {TransitionScreenType::StageCompleted, "ui/check"}};

} // namespace

void TransitionScreenView::Build()
{
    const auto panel = [](Bound<Image>& icon) {
        return Make<Box>(kit::Dusk).Fill().BlockInput().With(kit::Icon(240).Bind(icon));
    };
    Add(kit::Row(panel(leftIcon).Bind(leftScreen), panel(rightIcon).Bind(rightScreen))
            .Spacing(0)
            .Fill()
            .Hidden()
            .Bind(transitionScreenContainer));
}

void TransitionScreenView::Prepare()
{
    leftScreen->SetPosition({-PanelWidth, 0});
    rightScreen->SetPosition({PanelWidth, 0});
    transitionScreenContainer->SetActive(false);
}

void TransitionScreenView::ShowTransition(TransitionScreenType type)
{
    // Looked up before any node changes, so an unlisted kind throws and leaves the view as it was.
    const auto* pair = std::ranges::find(TransitionScreenTypePairs, type, &TransitionScreenTypePair::type);
    if (pair == std::end(TransitionScreenTypePairs))
        throw std::out_of_range("No icon for the transition " + NameOf(type));
    leftIcon->SetSprite(Sprite::Named(pair->sprite));
    rightIcon->SetSprite(leftIcon->GetSprite());
    transitionScreenContainer->SetActive(true);
    isTransitioning = true;
    _show = Slide(0);
}

Task<> TransitionScreenView::HideTransition(std::function<void()> callback)
{
    if (!isTransitioning)
        co_return;
    // A hide that comes early waits here until the halves have met, so the callback runs with the
    // screen covered.
    co_await _show;
    if (callback)
        callback();
    co_await Delay(0.5);
    isTransitioning = false;
    co_await Slide(PanelWidth);
    transitionScreenContainer->SetActive(false);
}

Task<> TransitionScreenView::Slide(float distanceFromMiddle)
{
    // Both moves take 0.4 seconds and run side by side, so waiting for the right one covers the
    // left as well.
    Tweens::Move(*leftScreen, {-distanceFromMiddle, 0}, TransitionDuration / 2).SetEase(Ease::OutQuad);
    co_await Tweens::Move(*rightScreen, {distanceFromMiddle, 0}, TransitionDuration / 2).SetEase(Ease::OutQuad);
}

} // namespace KGInfrastructure
