#pragma once

#include "shell/tutorials/TutorialConfiguration.h"
#include "shell/tutorials/TutorialItem.h"
#include "ui/View.h"

namespace Tutorials {

class IdleHandMovement;

// The overlay that runs one tutorial at a time: a dimmer, the speaker's bubble with its text typing itself out, the
// lifted elements of each step and the hand that points at one of them. Each step but a waiting one is left by a tap.
class TutorialManager : public Node {
public:
    // The overlay of the running game, or null before it has woken.
    static TutorialManager* Instance();

    // Shows that step, counted from 1.
    void StartTutorial(TutorialData data, int currentStep);
    // False when that is not the running tutorial.
    bool MoveToNextStep(TutorialId id);
    void CloseStep(TutorialId id, bool lastStep);
    // Ends the running tutorial, if it is that one.
    void FinishTutorial(TutorialId id);

    void RegisterFtueItem(TutorialItem& item);

    std::optional<TutorialId> RunningTutorial() const;
    int CurrentStep() const { return _currentStep; }

protected:
    void Build() override;
    void Awake() override;
    void OnDestroy() override;

private:
    Task<> ShowStep(int step);
    Task<> TypeText(std::string full, CancellationToken typing);
    void LiftIfInStep(TutorialItem& item);
    void PointAt(Node& target);
    void SetNextStepAction(std::function<void()> action);
    void ShowOverlay(bool shown);

    OrderedMap<TutorialId, std::vector<Ref<TutorialItem>>> tutorials;
    std::optional<TutorialData> _currentTutorial;
    TutorialStepData _currentStepData;
    int _currentStep = 0;
    // Each run of StartTutorial has its own number, so that a wait that outlives its step acts no more.
    int _run = 0;
    CancellationSource _typewriter;

    BOUND(Node, dimImage);
    BOUND(Button, nextStepButton);
    BOUND(Button, chatContainer);
    BOUND(Text, chat);
    BOUND(Text, tapToContinueText);
    BOUND(Node, hand);
    IdleHandMovement* _handMovement = nullptr;
};

} // namespace Tutorials
