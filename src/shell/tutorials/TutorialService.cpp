#include "shell/tutorials/TutorialService.h"

#include "player/PlayerSignals.h"
#include "player/accounts/UserService.h"
#include "player/analytics/AnalyticsService.h"
#include "shell/tutorials/TutorialSignals.h"
#include "shell/tutorials/view/TutorialManager.h"

namespace Tutorials {

void TutorialService::Initialize()
{
    Subscribe<StartTutorialSignal>(&TutorialService::OnTutorialStarted);
    Subscribe<FinishTutorialSignal>(&TutorialService::OnTutorialFinished);
}

void TutorialService::OnTutorialStarted(TutorialId id)
{
    if (_userService->IsTutorialAlreadyShowed(id))
        return;
    const TutorialData data = Configuration.tutorialsData.At(id);
    _userService->MarkTutorial(id);
    // One at a time: the one on the screen is finished first, so that nothing of it stays lifted.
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
