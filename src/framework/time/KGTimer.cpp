/*
 * Works out the time left from a fixed end and the server's clock instead of adding up frames, so
 * slow frames cause no drift. Every start and restart ends in Run, which subscribes Tick and shows
 * the views. Tick then refreshes them and finishes the timer, while Dispose hides them and ends
 * the ticks.
 */
#include "framework/time/KGTimer.h"

#include "framework/time/WorldTimeService.h"

namespace KGInfrastructure {

KGTimer::KGTimer(std::string name) : _worldTimeService(ServiceLocator::Get<WorldTimeService>()), _name(std::move(name))
{
}

void KGTimer::Start(int totalSeconds, bool isLoop, Action onFinishedAction, Views timerComponents)
{
    _isLoop = isLoop;
    _onFinishedAction = std::move(onFinishedAction);
    _timerComponents = std::move(timerComponents);
    RunFor(totalSeconds);
}

void KGTimer::Start(std::int64_t endTimestamp, bool isLoop, Action onFinishedAction, Views timerComponents)
{
    _isLoop = isLoop;
    _onFinishedAction = std::move(onFinishedAction);
    _timerComponents = std::move(timerComponents);
    Run(_worldTimeService.GetServerTimestamp(), endTimestamp);
}

void KGTimer::Restart(std::int64_t newTimestamp)
{
    Dispose();
    // Without a new end the last length is reused in whole seconds: 2,500 ms becomes 2 s.
    if (newTimestamp > 0)
        Run(_worldTimeService.GetServerTimestamp(), newTimestamp);
    else
        RunFor(_totalMiliSeconds / 1000);
}

void KGTimer::Stop(bool hideTimer)
{
    if (hideTimer)
        ForEachView(&KGTimerComponent::HideTimer);
    _isActive = false;
}

void KGTimer::Continue()
{
    ForEachView(&KGTimerComponent::ShowTimer);
    _isActive = true;
}

void KGTimer::Dispose()
{
    Stop(true);
    SignalBus::Get<TickSignal>().Unsubscribe(this);
}

int KGTimer::GetLeftMilliseconds() const
{
    return int(_endTimestamp - _worldTimeService.GetServerTimestamp());
}

int KGTimer::GetLeftSeconds() const
{
    const int left = GetLeftMilliseconds();
    // Rounds a started second up: 1,001 ms left gives 2, and exactly 1,000 gives 1.
    return left / 1000 + (left % 1000 != 0);
}

float KGTimer::GetProgress() const
{
    return float(GetLeftMilliseconds()) / float(_totalMiliSeconds);
}

// The clock is read once: a length that came out a millisecond short would cost a loop a whole second every round.
void KGTimer::RunFor(int seconds)
{
    const std::int64_t now = _worldTimeService.GetServerTimestamp();
    Run(now, now + std::int64_t(seconds) * 1000);
}

void KGTimer::Run(std::int64_t now, std::int64_t endTimestamp)
{
    SignalBus::Get<TickSignal>().Unsubscribe(this);
    SignalBus::Get<TickSignal>().Subscribe(this, &KGTimer::Tick);
    _endTimestamp = endTimestamp;
    _totalMiliSeconds = int(endTimestamp - now);
    Continue();
}

void KGTimer::Tick(std::int64_t timestamp)
{
    // Without a length GetProgress would divide by zero.
    if (_totalMiliSeconds == 0)
        return;
    // The action run by Finish may destroy this timer. The reference is then null, and no member
    // may be touched any more.
    const Ref<KGTimer> self = this;
    if (_isActive && timestamp >= _endTimestamp)
        Finish();
    if (self)
        ForEachView([this](KGTimerComponent& view) { view.UpdateTimer(GetLeftSeconds(), GetProgress()); });
}

void KGTimer::Finish()
{
    // This comes before the action, so that a Start made by the action is not undone by a late
    // Restart or Dispose.
    if (_isLoop)
        Restart();
    else
        Dispose();

    // A copy, since the action may start the timer anew or destroy it.
    if (const Action action = _onFinishedAction)
        action();
}

void KGTimer::ForEachView(const std::function<void(KGTimerComponent&)>& action) const
{
    for (const Ref<KGTimerComponent>& view : _timerComponents)
        if (view)
            action(*view);
}

} // namespace KGInfrastructure
