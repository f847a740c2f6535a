/*
 * Turns signals into a covering fade and a busy loader on the view. ShowTransition fades in,
 * announces it, and then either hides again at once or starts TurnLoaderAsync, which opens the
 * loader if the cover lasts. HideTransition cancels that task and fades out. The coroutines
 * coordinate through the shown type, the one waiting type and the transitioning flag, while a
 * count of sources decides whether the loader stays open.
 */
#include "ui/loader/LoaderService.h"

#include "player/analytics/AnalyticsService.h"
#include "ui/loader/view/LoaderView.h"

namespace KGInfrastructure {
namespace {

constexpr double SecondsBeforeLoader = 2;

bool HidesItself(TransitionScreenType type)
{
    return type == TransitionScreenType::Level || type == TransitionScreenType::StageCompleted;
}

} // namespace

LoaderService::LoaderService(LoaderView& view) : _view(view) {}

void LoaderService::Initialize()
{
    _view->Prepare();
    Subscribe<ShowTransitionScreenSignal>(&LoaderService::ShowTransition);
    Subscribe<HideTransitionScreenSignal>(&LoaderService::HideTransition);
    Subscribe<InstantiateScreenLoaderSignal>(&LoaderService::OnInstantiateScreenLoader);
    Subscribe<DestroyScreenLoaderSignal>(&LoaderService::OnDestroyScreenLoader);
}

bool LoaderService::FadeIsClickable() const
{
    return !_view->FadeBlocksInput();
}

void LoaderService::OnInstantiateScreenLoader(const std::string& source)
{
    ++_totalLoaderSource;
    _analyticsService->Send(AnalyticEvent::LoaderOpened,
        {{"source", source}, {"total_loader_source", _totalLoaderSource}});
    _view->ShowLoader(true);
}

void LoaderService::OnDestroyScreenLoader(const std::string& source)
{
    // A close without an open is dropped, so the count can't fall below zero.
    if (_totalLoaderSource == 0)
        return;
    _analyticsService->Send(AnalyticEvent::LoaderClosed,
        {{"source", source}, {"total_loader_source", _totalLoaderSource}});
    // With two sources open, the first close leaves 1 and the loader stays; the second leaves 0
    // and hides it.
    _view->ShowLoader(--_totalLoaderSource > 0);
}

Task<> LoaderService::ShowTransition(TransitionScreenType type)
{
    // One request at a time can wait for the current fade to go; others that come meanwhile are
    // dropped.
    if (_waitingTransition)
        co_return;
    if (_view->IsFadeShown()) {
        _waitingTransition = type;
        const ScopeGuard waited([this] { _waitingTransition.reset(); });
        co_await WaitUntil([this] { return !_view->IsFadeShown(); }, _waitWithdrawn.Token());
    }

    _shownType = type;
    _analyticsService->Send(AnalyticEvent::TransitionOpened, {{"source", type}});
    {
        // Held until the ended signal has been sent, so that HideTransition waits for a full cover
        // before it fades out. The guard clears it on an exception too.
        _transitioning = true;
        const ScopeGuard covered([this] { _transitioning = false; });
        co_await _view->FadeIn(Configuration.transitionDuration / 2);
        SignalBus::Get<ShowTransitionScreenEndedSignal>().Invoke();
    }
    (HidesItself(type) ? HideTransition({.source = NameOf(type), .type = type}) : TurnLoaderAsync(NameOf(type)))
        .Forget();
}

Task<> LoaderService::TurnLoaderAsync(std::string source)
{
    _loaderCancellationTokenSource.Renew();
    const CancellationToken hidden = _loaderCancellationTokenSource.Token();
    try {
        co_await Delay(SecondsBeforeLoader, hidden);

        OnInstantiateScreenLoader(source);
        // Made only after the loader has opened, so a cover hidden within the first 2 seconds
        // closes nothing. Later on, cancelling makes the wait below throw, and this guard closes
        // the loader.
        const ScopeGuard close([&] { OnDestroyScreenLoader(source); });
        co_await WaitUntil([] { return false; }, hidden);
    } catch (const OperationCanceled&) {
        throw;
    } catch (...) {
        ReportFailure("Error in TurnLoaderAsync", std::current_exception());
    }
}

Task<> LoaderService::HideTransition(HideTransitionScreenPayload payload)
{
    // A caller that is done before its turn has come would otherwise leave a fade that nobody hides.
    if (_waitingTransition && payload.type == _waitingTransition && payload.type != _shownType)
        _waitWithdrawn.Renew();

    // With a duration of 0 this can run twice, so the callback is taken out of the payload and
    // called only once.
    const auto reveal = [this, &payload] {
        _view->HideFade();
        if (const auto callback = std::exchange(payload.Callback, nullptr))
            Guarded("Transition callback error", callback);
    };
    if (payload.Duration == 0)
        reveal();
    if (_transitioning)
        co_await WaitUntil([this] { return !_transitioning; });

    _analyticsService->Send(AnalyticEvent::TransitionClosed, {{"source", payload.source}});
    // Ends TurnLoaderAsync, whether it is still in its delay or already has the loader open.
    _loaderCancellationTokenSource.Cancel();
    _shownType.reset();
    co_await NextFrame();

    // A transition that has begun since then is somebody else's to hide.
    if (_transitioning)
        co_return;
    co_await _view->FadeOut(payload.Duration);
    reveal();
}

} // namespace KGInfrastructure
