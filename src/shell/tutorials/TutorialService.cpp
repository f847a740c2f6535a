/*
 * Queues a requested tutorial and shows it from Tick once two frames in a row pass without a
 * pop-up. OnTutorialStarted only records the request with the current game state; Tick takes it
 * out, and Show marks, starts and reports it. The overlay's FinishTutorialSignal leads to
 * OnTutorialFinished, which reports the end.
 */
#include "shell/tutorials/TutorialService.h"

#include "framework/startup/GameManager.h"
#include "framework/time/WorldTimeSignals.h"
#include "player/PlayerSignals.h"
#include "player/accounts/UserService.h"
#include "player/analytics/AnalyticsService.h"
#include "shell/tutorials/TutorialSignals.h"
#include "shell/tutorials/view/TutorialManager.h"
#include "ui/popups/PopUpService.h"

namespace Tutorials {

void TutorialService::Initialize()
{
    Subscribe<StartTutorialSignal>(&TutorialService::OnTutorialStarted);
    Subscribe<FinishTutorialSignal>(&TutorialService::OnTutorialFinished);
    Subscribe<TickSignal>(&TutorialService::Tick);
}

void TutorialService::OnTutorialStarted(TutorialId id)
{
    if (_userService->IsTutorialAlreadyShowed(id))
        return;
    // One at a time: the one on the screen is finished first, so that nothing of it stays lifted.
    if (const auto running = _tutorialManager->RunningTutorial(); running && *running != id)
        _tutorialManager->FinishTutorial(*running);
    // A newer request replaces one still waiting, and the count starts again from 0.
    _pending = Pending{id, GameManager::Instance().GameState};
    _framesWithoutPopUps = 0;
}

void TutorialService::Tick()
{
    if (_popUpService->IsActivePopUp()) {
        _framesWithoutPopUps = 0;
        return;
    }
    // The count goes to 1 on the first clear frame, which returns, and to 2 on the second, which
    // goes on.
    if (!_pending || ++_framesWithoutPopUps < 2)
        return;
    // Emptied before the check, so a request made in another game state is dropped rather than
    // tried again.
    const Pending pending = *std::exchange(_pending, std::nullopt);
    if (pending.state == GameManager::Instance().GameState && !_userService->IsTutorialAlreadyShowed(pending.id))
        Show(pending.id);
}

void TutorialService::Show(TutorialId id)
{
    const TutorialData data = Configuration.tutorialsData.At(id);
    _userService->MarkTutorial(id);
    if (const auto running = _tutorialManager->RunningTutorial())
        _tutorialManager->FinishTutorial(*running);
    _tutorialManager->StartTutorial(data, 1);
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("tutorial_started");
    _analyticsService->Send(AnalyticEvent::TutorialStarted, {{"tutorial_id", NameOf(id)}});
}

void TutorialService::OnTutorialFinished(TutorialId id)
{
    _analyticsService->Send(AnalyticEvent::TutorialFinished, {{"tutorial_id", NameOf(id)}});
}

} // namespace Tutorials
