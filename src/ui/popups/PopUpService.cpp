/*
 * Shows pop-ups one at a time from a deque. A filled _currentPopUpAction marks the service as
 * busy, and RunNext moves the front of the queue into it. Run waits for the loader, announces the
 * opening and has Show make the pop-up, and the closed signal brings on the next. Each removal or
 * close renews _currentRemoved, which cancels a Run that still waits for the one that went.
 */
#include "ui/popups/PopUpService.h"

#include "player/analytics/AnalyticsService.h"
#include "ui/loader/LoaderService.h"
#include "ui/popups/PopUpSignals.h"

#include <algorithm>
#include <stdexcept>

namespace KGInfrastructure {

void PopUpService::Initialize()
{
    Subscribe<PopUpClosedSignal>(&PopUpService::OnPopUpClosed);
}

std::vector<std::string> PopUpService::RegisteredNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, make] : popUpsMap)
        names.push_back(name);
    return names;
}

void PopUpService::Enqueue(OpenAction action)
{
    _queue.push_back(std::move(action));
    if (!IsActivePopUp())
        RunNext();
}

void PopUpService::Interrupt(OpenAction action, Interrupted interrupted)
{
    // The order decides who comes next: with A showing and B queued, Reopens first makes the queue
    // A, B, and the critical C then goes in front as C, A, B.
    RemoveCurrent(interrupted);
    _queue.push_front(std::move(action));
    RunNext();
}

void PopUpService::Clear()
{
    RemoveCurrent(Interrupted::IsDropped);
    std::erase_if(_queue, [](const OpenAction& action) { return !action.mustBeShown; });
    RunNext();
}

bool PopUpService::HasUnshownMustBeShown() const
{
    return (_currentPopUpAction && _currentPopUpAction->mustBeShown) ||
        std::ranges::any_of(_queue, &OpenAction::mustBeShown);
}

// The action stays current meanwhile, so that whatever the dying pop-up opens is queued rather than shown.
void PopUpService::RemoveCurrent(Interrupted interrupted)
{
    // Show clears the flag on the current action, so a dropped pop-up returns to the queue only if
    // it never got as far as being shown.
    if (_currentPopUpAction && (interrupted == Interrupted::Reopens || _currentPopUpAction->mustBeShown))
        _queue.push_front(*_currentPopUpAction);
    _currentRemoved.Renew();
    _popUpsContainer->DestroyChildren();
}

void PopUpService::RunNext()
{
    _currentPopUpAction.reset();
    if (_queue.empty())
        return;
    _currentPopUpAction = std::move(_queue.front());
    _queue.pop_front();
    Run(*_currentPopUpAction, _currentRemoved.Token()).Forget();
}

Task<> PopUpService::Run(OpenAction action, CancellationToken removed)
{
    if (!_loaderService->FadeIsClickable())
        co_await WaitUntil([this] { return _loaderService->FadeIsClickable(); }, removed);
    SignalBus::Get<PopUpOpenedSignal>().Invoke(action.className);
    // A listener to the signal above may have cleared or replaced this pop-up.
    removed.ThrowIfCancellationRequested();

    // A pop-up that cannot be shown must not hold up the ones behind it.
    if (!Guarded("Pop-up error", [&] { Show(action); }) && !removed.IsCancellationRequested()) {
        // When the token is already cancelled, someone else has moved the queue on, and a second
        // RunNext would drop their pop-up.
        RemoveCurrent(Interrupted::IsDropped);
        RunNext();
    }
}

void PopUpService::Show(const OpenAction& action)
{
    _currentPopUpAction->mustBeShown = false;
    const Template<IPopUp>* make = popUpsMap.Find(std::string(action.className));
    if (!make)
        throw std::out_of_range(fmt::format("The pop-up {} is not registered", action.className));

    Element<IPopUp> popUp = (*make)();
    popUp->_className = action.className;
    action.initialize(_popUpsContainer->Add(popUp.Fill().BlockInput()));
    _analyticsService->Send(AnalyticEvent::PopUpOpened, {{"type", action.className}});
}

void PopUpService::OnPopUpClosed(std::string_view key)
{
    _analyticsService->Send(AnalyticEvent::PopUpClosed, {{"type", key}});
    _currentRemoved.Renew();
    RunNext();
    SignalBus::Get<PopUpClosedKeySignal>().Invoke(key);
}

} // namespace KGInfrastructure
