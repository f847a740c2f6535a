#pragma once

#include "framework/services/KGService.h"
#include "shell/tutorials/TutorialConfiguration.h"

namespace KGInfrastructure {
class AnalyticsService;
class UserService;
} // namespace KGInfrastructure

namespace Tutorials {

class TutorialManager;

// Shows each tutorial once per account, when a feature asks for it with StartTutorialSignal. A tutorial counts as shown
// from its start, so one that a closed game interrupted does not come back.
class TutorialService : public KGService<TutorialConfiguration> {
public:
    explicit TutorialService(TutorialManager& manager) : _tutorialManager(manager) {}

    void Initialize() override;

private:
    void OnTutorialStarted(TutorialId id);
    void OnTutorialFinished(TutorialId id);

    Injected<UserService> _userService{this};
    Injected<AnalyticsService> _analyticsService{this};
    Ref<TutorialManager> _tutorialManager;
};

} // namespace Tutorials
