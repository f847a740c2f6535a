/*
 * Lifts a view element for the tutorial steps it belongs to and puts back the draw order and input
 * flag saved in Awake, which must run before the first StartTutorial.
 */
#include "shell/tutorials/TutorialItem.h"

#include "shell/tutorials/view/TutorialManager.h"

namespace Tutorials {

bool TutorialItemData::ExistInStep(int step, std::optional<std::string>& handTarget) const
{
    handTarget.reset();
    // With allSteps and steps {{2, "."}}, step 1 gives true and no hand, and step 2 gives true and
    // "."; without allSteps, step 1 gives false.
    const auto entry = std::ranges::find(steps, step, &TutorialItemStepData::step);
    if (entry != steps.end() && !entry->handTransform.empty())
        handTarget = entry->handTransform;
    return allSteps || entry != steps.end();
}

void TutorialItem::Awake()
{
    _originalOrder = GetNode().DrawOrder();
    _originalInput = GetNode().IsInputEnabled();
}

void TutorialItem::Update()
{
    if (TutorialManager* manager = TutorialManager::Instance(); manager && !_alreadyRegistered) {
        // Set before registering, so the overlay gets the item once; with no overlay yet, the next
        // Update tries again.
        _alreadyRegistered = true;
        manager->RegisterFtueItem(*this);
        Behaviour::Update();
    }
}

void TutorialItem::StartTutorial()
{
    GetNode().SetDrawOrder(clickTarget ? ClickTargetOrder : LiftedOrder);
    GetNode().SetInputEnabled(raycastEnabled);
}

void TutorialItem::CloseTutorial()
{
    GetNode().SetDrawOrder(_originalOrder);
    GetNode().SetInputEnabled(_originalInput);
}

const TutorialItemData* TutorialItem::DataFor(TutorialId id) const
{
    const auto entry = std::ranges::find(tutorialsData, id, &TutorialItemData::tutorialId);
    return entry == tutorialsData.end() ? nullptr : &*entry;
}

Node* TutorialItem::FindHandTarget(const std::string& handTransform) const
{
    return handTransform == "." ? &GetNode() : GetNode().Find(handTransform);
}

} // namespace Tutorials
