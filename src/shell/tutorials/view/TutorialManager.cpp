/*
 * Runs a tutorial step by step over the game's views. StartTutorial stores the tutorial and step,
 * and ShowStep sets the bubble, starts the typing, lifts the step's registered items and, after
 * any delay, arms the tap. The tap calls MoveToNextStep, which closes the step and then starts the
 * next or finishes. Items can register at any time, and one that arrives during its step is lifted
 * at once. The methods share the tutorial, step number and run number, so these are set before
 * ShowStep runs.
 */
#include "shell/tutorials/view/TutorialManager.h"

#include "base/Utf8.h"
#include "engine/tasks/Wait.h"
#include "player/analytics/AnalyticsService.h"
#include "shell/tutorials/TutorialSignals.h"
#include "shell/tutorials/view/IdleHandMovement.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/GameSprite.h"

#include <cmath>

namespace Tutorials {
namespace {

// Above every lifted element, and under the one that must be tapped.
constexpr int BubbleOrder = TutorialItem::ClickTargetOrder - 1;
// Orders run 1 for lifted items, 30000 for the bubble, 30001 for the click target and 30002 for
// the hand.
constexpr int HandOrder = TutorialItem::ClickTargetOrder + 1;
// Where the bubble rests when a step does not say, from the top of the canvas.
constexpr float RestingSpeechHeight = 1180;
constexpr double TypingSeconds = 0.01;

// Typed letters are black; the rest is laid out already, in white, so the bubble does not reflow as it types.
constexpr std::string_view Typed = "<color=black>";
constexpr std::string_view Untyped = "<color=white>";

struct Slot {
    TutorialManager* manager = nullptr;
};

} // namespace

TutorialManager* TutorialManager::Instance()
{
    return Shared<Slot>().manager;
}

void TutorialManager::Awake()
{
    Node::Awake();
    Shared<Slot>().manager = this;
}

void TutorialManager::OnDestroy()
{
    // A newer overlay may already have taken the slot, and it must stay there.
    if (Shared<Slot>().manager == this)
        Shared<Slot>().manager = nullptr;
    Node::OnDestroy();
}

void TutorialManager::Build()
{
    Add(Make<Box>(kit::Dim).Bind(dimImage).Cover().BlockInput().Hidden());
    Add(kit::Tappable().Bind(nextStepButton).Cover().Hidden());
    Add(kit::Tappable(kit::Icon(GameSprite::TutorialSpeaker, 300).Named("speaker"),
        kit::Panel(kit::Body().Bind(chat).Rich().FillWidth().Align(Anchor::Left),
            kit::Note("Tap to continue").Bind(tapToContinueText).AlignSelf(Anchor::Right))
            .Width(700)
            .Spacing(8))
            .Bind(chatContainer)
            .AsRow(0)
            .Width(1040)
            .Align(Anchor::Bottom)
            .At(Anchor::Top, {0, RestingSpeechHeight})
            .Hidden());
    chatContainer->SetDrawOrder(BubbleOrder);
    Add(Make<Image>(Sprite::Named("ui/hand")).Bind(hand).Size(150).Pivot(Anchor::Top).At(Anchor::TopLeft).Hidden());
    hand->SetDrawOrder(HandOrder);
    hand->SetInputEnabled(false);
    _handMovement = &hand->AddComponent<IdleHandMovement>();
    _handMovement->amplitude = 24;
    _handMovement->frequency = 6;
}

std::optional<TutorialId> TutorialManager::RunningTutorial() const
{
    return _currentTutorial ? std::optional(_currentTutorial->id) : std::nullopt;
}

void TutorialManager::StartTutorial(TutorialData data, int currentStep)
{
    // Checked before anything changes, so a bad step number leaves the running step as it was.
    if (currentStep < 1 || currentStep > int(data.steps.size()))
        throw std::out_of_range(fmt::format("{} has no step {}", data.id, currentStep));
    hand->SetActive(false);
    // Taps do nothing until ShowStep arms them, so the first step's delay can't be tapped through.
    SetNextStepAction({});
    _typewriter.Cancel();
    _typewriter = CancellationSource();
    _currentTutorial = std::move(data);
    _currentStepData = _currentTutorial->steps.at(currentStep - 1);
    _currentStep = currentStep;
    ShowStep(++_run).Forget();
}

Task<> TutorialManager::ShowStep(int run)
{
    const TutorialStepData& step = _currentStepData;
    const float height = step.speechHeight > 0 ? step.speechHeight : RestingSpeechHeight;
    // A speechHeight of 400 gives {0, 400, 0, -400}; 0 or less falls back to 1180.
    chatContainer->EditPlacement().margin = {0, height, 0, -height};
    tapToContinueText->SetActive(step.tapToContinueActive);
    nextStepButton->SetInteractable(step.tapToContinueActive);
    chatContainer->SetInteractable(step.tapToContinueActive);

    std::string full;
    for (const std::string& line : step.description)
        full += line + "\n";
    TypeText(full, _typewriter.Token()).Forget();

    for (const Ref<TutorialItem>& item : tutorials[_currentTutorial->id])
        if (item)
            LiftIfInStep(*item);
    ShowOverlay(true);

    // Cut to whole milliseconds: 0.2567 waits 0.256 s. Later steps don't wait.
    if (_currentStep == 1 && _currentTutorial->inputBlockDelay > 0)
        co_await Delay(std::trunc(_currentTutorial->inputBlockDelay * 1000) / 1000);
    // A step that was left or replaced meanwhile gets no action from here.
    if (run != _run || !_currentTutorial)
        co_return;
    // A step without tap-to-continue gets the action too, but its buttons aren't interactable, so
    // the call to MoveToNextStep has to come from elsewhere.
    SetNextStepAction([this, id = _currentTutorial->id] { MoveToNextStep(id); });
}

Task<> TutorialManager::TypeText(std::string full, CancellationToken typing)
{
    chat->SetText(full);
    const std::size_t length = Utf8::Length(full);
    for (std::size_t typed = 0; typed < length; ++typed) {
        // Counts characters, not bytes, so no letter is split. For "ab\n" at typed 1, "a" is black
        // and "b\n" white; the last pass leaves just the final newline white.
        const std::string_view done = Utf8::Prefix(full, typed);
        chat->SetText(fmt::format("{}{}</color>{}{}</color>", Typed, done, Untyped, full.substr(done.size())));
        // Cancelling skips the waits, not the passes, so the text still reaches its end.
        if (typing.IsCancellationRequested())
            continue;
        try {
            co_await Delay(TypingSeconds, typing);
        } catch (const OperationCanceled&) {
            // The rest shows at once.
        }
    }
}

void TutorialManager::LiftIfInStep(TutorialItem& item)
{
    const TutorialItemData* data = item.DataFor(_currentTutorial->id);
    std::optional<std::string> handTarget;
    if (!data || !data->ExistInStep(_currentStep, handTarget))
        return;
    try {
        if (handTarget)
            if (Node* target = item.FindHandTarget(*handTarget))
                PointAt(*target);
        item.StartTutorial();
    } catch (const std::exception&) {
        // An element whose view is going away takes no part.
    }
}

void TutorialManager::PointAt(Node& target)
{
    // Brings the turn into the range from 0 up to 360: -90 becomes 270 and 450 becomes 90.
    const float angle = std::fmod(std::fmod(target.Rotation(), 360.0f) + 360.0f, 360.0f);
    // A rect at (100, 200) of 80 by 40 puts the fingertip at (140, 230).
    const Rect rect = target.ScreenRect();
    // The fingertip touches the lower middle of the target.
    _handMovement->StartMovement({rect.x + rect.width / 2, rect.y + rect.height * 0.75f}, angle);
    hand->SetActive(true);
}

bool TutorialManager::MoveToNextStep(TutorialId id)
{
    if (!_currentTutorial || _currentTutorial->id != id)
        return false;
    const bool last = int(_currentTutorial->steps.size()) == _currentStep;
    // Must come before StartTutorial, since it works from the old _currentStep.
    CloseStep(id, last);
    if (last) {
        FinishTutorial(id);
    } else {
        ServiceLocator::Get<AnalyticsService>().Send(AnalyticEvent::TutorialStep, {{"tutorial_id", NameOf(id)}});
        StartTutorial(*_currentTutorial, _currentStep + 1);
    }
    return true;
}

void TutorialManager::CloseStep(TutorialId id, bool lastStep)
{
    if (!_currentTutorial || _currentTutorial->id != id)
        return;
    _typewriter.Cancel();
    std::optional<std::string> unused;
    for (const Ref<TutorialItem>& item : tutorials[id]) {
        const TutorialItemData* data = item ? item->DataFor(id) : nullptr;
        if (!data || !data->ExistInStep(_currentStep, unused))
            continue;
        // Hidden even if the item stays lifted; the next step points it again where needed.
        hand->SetActive(false);
        // lastStep is needed because an item with allSteps also claims the step after the end. An
        // item in steps 2 and 3 stays lifted when 2 closes and is put back when 3 does.
        if (!lastStep && data->ExistInStep(_currentStep + 1, unused))
            continue;
        try {
            item->CloseTutorial();
        } catch (const std::exception&) {
        }
    }
}

void TutorialManager::FinishTutorial(TutorialId id)
{
    if (!_currentTutorial || _currentTutorial->id != id)
        return;
    CloseStep(id, true);
    ShowOverlay(false);
    SetNextStepAction({});
    _currentTutorial.reset();
    _currentStep = 0;
    // A ShowStep still in its delay then finds another number and arms nothing.
    ++_run;
    // Raised after the state is cleared, so its handlers see no running tutorial.
    SignalBus::Get<FinishTutorialSignal>().Invoke(id);
}

void TutorialManager::RegisterFtueItem(TutorialItem& item)
{
    for (const TutorialItemData& data : item.tutorialsData)
        tutorials[data.tutorialId].emplace_back(&item);
    if (_currentTutorial)
        LiftIfInStep(item);
}

void TutorialManager::SetNextStepAction(std::function<void()> action)
{
    nextStepButton->SetOnClick(action);
    chatContainer->SetOnClick(std::move(action));
}

void TutorialManager::ShowOverlay(bool shown)
{
    dimImage->SetActive(shown);
    nextStepButton->SetActive(shown);
    chatContainer->SetActive(shown);
    // ShowStep calls this after the hand has been pointed, so showing the overlay must leave the
    // hand alone.
    if (!shown)
        hand->SetActive(false);
}

} // namespace Tutorials
