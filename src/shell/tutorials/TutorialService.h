#pragma once

#include "framework/services/KGService.h"
#include "framework/startup/KGGameState.h"
#include "shell/tutorials/TutorialConfiguration.h"

namespace KGInfrastructure {
class AnalyticsService;
class PopUpService;
class UserService;
} // namespace KGInfrastructure

namespace Tutorials {

class TutorialManager;

// Shows each tutorial once per account, when a feature asks for it with StartTutorialSignal. A tutorial counts as shown
// from its start, so one that a closed game interrupted does not come back. A guide is never drawn over a pop-up: one
// asked for while a pop-up shows or is queued starts once the pop-ups are gone, if the game is still where it was
// asked for; otherwise it waits for the next time its feature asks.
class TutorialService : public KGService<TutorialConfiguration> {
public:
    explicit TutorialService(TutorialManager& manager) : _tutorialManager(manager) {}

    void Initialize() override;

private:
    void OnTutorialStarted(TutorialId id);
    void OnTutorialFinished(TutorialId id);
    void Tick();
    void Show(TutorialId id);

    struct Pending {
        TutorialId id;
        KGGameState state;
    };
    std::optional<Pending> _pending;
    // Frames in a row without a pop-up: a pop-up that a feature opens on the frame after it asked is seen first.
    int _framesWithoutPopUps = 0;

    Injected<UserService> _userService{this};
    Injected<AnalyticsService> _analyticsService{this};
    Injected<PopUpService> _popUpService{this};
    Ref<TutorialManager> _tutorialManager;
};

} // namespace Tutorials
