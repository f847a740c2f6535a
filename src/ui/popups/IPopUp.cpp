/*
 * Closes a pop-up either with a short shrink and fade or at once. Both ways go through
 * BeginClosing, which turns input off, and FinishClosing, which reports the close and destroys the
 * node.
 */
#include "ui/popups/IPopUp.h"

#include "engine/tweens/Tween.h"
#include "engine/widgets/Button.h"
#include "framework/signals/FrameworkSignals.h"
#include "ui/popups/PopUpSignals.h"

namespace KGInfrastructure {
namespace {
constexpr float ClosingSeconds = 0.2f;
}

void IPopUp::Awake()
{
    // A close by signal skips the animation, whatever syncClose says.
    SignalBus::Get<ClosePopUpSignal>().Subscribe(_className, this, &IPopUp::CloseSync);
    if (closeButton) {
        closeButton->SetOnClick([this] { syncClose ? CloseSync() : Close(); });
        closeButton->SetAnswersBackKey(true);
    }
}

void IPopUp::Close()
{
    if (_closing)
        return;
    BeginClosing();
    Tweens::Fade(*this, 0, ClosingSeconds).SetEase(Ease::Linear);
    Tweens::Scale(*this, 0, ClosingSeconds).SetEase(Ease::InCubic).OnComplete([this] { FinishClosing(); });
}

void IPopUp::CloseSync()
{
    BeginClosing();
    FinishClosing();
}

// The buttons of a closing pop-up are dead, so that a second tap cannot claim or buy again.
void IPopUp::BeginClosing()
{
    _closing = true;
    SetInputEnabled(false);
    if (Node* dimmer = Find("Dimed"))
        dimmer->SetActive(false);
}

void IPopUp::FinishClosing()
{
    // CloseSync may arrive while Close is still animating, and then both can get here. The
    // exchange lets the first through and turns the second back, so the signal is raised once.
    if (!IsAlive() || std::exchange(_reportedClosed, true))
        return;
    SignalBus::Get<PopUpClosedSignal>().Invoke(_className);
    Destroy();
}

} // namespace KGInfrastructure
