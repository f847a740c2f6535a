#pragma once

#include "shell/tutorials/TutorialId.h"
#include "ui/View.h"

#include <optional>

namespace Tutorials {

struct TutorialItemStepData {
    int step = 1; // Counted from 1.
    // The node that the hand points at during this step: "." for the item itself, or a name below it. Empty for none.
    std::string handTransform;
};

// How an element takes part in one tutorial.
struct TutorialItemData {
    TutorialItemData(TutorialId id, bool allSteps, std::vector<TutorialItemStepData> steps = {})
        : tutorialId(id), allSteps(allSteps), steps(std::move(steps))
    {
    }

    TutorialId tutorialId;
    bool allSteps = false;
    std::vector<TutorialItemStepData> steps;

    // Whether the element takes part in that step; `handTarget` is the first entry's hand for it, if any.
    bool ExistInStep(int step, std::optional<std::string>& handTarget) const;
};

// Marks an element of a view as part of tutorials. While its step shows it is lifted above the dimmer: a click target
// above everything else that is lifted. Whatever it was before is put back afterwards.
//
//     kit::PrimaryButton("Battle").WithComponent<TutorialItem>(
//         std::vector<TutorialItemData>{{TutorialId::NewPlayer, false, {{3, "."}}}}, true)
class TutorialItem : public Component {
public:
    static constexpr int LiftedOrder = 1;
    static constexpr int ClickTargetOrder = 30001;

    explicit TutorialItem(std::vector<TutorialItemData> data, bool clickTarget = false, bool raycastEnabled = true)
        : tutorialsData(std::move(data)), clickTarget(clickTarget), raycastEnabled(raycastEnabled)
    {
    }

    void StartTutorial();
    void CloseTutorial();

    // The first entry for that tutorial, or null.
    const TutorialItemData* DataFor(TutorialId id) const;
    // The node that the hand should point at, or null.
    Node* FindHandTarget(const std::string& handTransform) const;

    const std::vector<TutorialItemData> tutorialsData;
    const bool clickTarget;
    const bool raycastEnabled;

protected:
    void Awake() override;
    // Registers with the overlay as soon as there is one.
    void Update() override;

private:
    int _originalOrder = 0;
    bool _originalInput = true;
    bool _alreadyRegistered = false;
};

} // namespace Tutorials
