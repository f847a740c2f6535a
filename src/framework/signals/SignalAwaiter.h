#pragma once

#include "framework/signals/Signal.h"

namespace KGInfrastructure {

// Waits for the first invocation of a signal after the awaiter was made. The waiting task goes on inside that
// invocation.
//
//     SignalAwaiter<ShowTransitionScreenEndedSignal> covered;
//     co_await covered.AwaitSignalAsync();
template <class TSignal>
class SignalAwaiter : public Owner {
public:
    SignalAwaiter() { SignalBus::Get<TSignal>().Subscribe(this, &SignalAwaiter::OnSignalInvoke); }

    Task<> AwaitSignalAsync() const { return _taskCompletionSource.GetTask(); }

private:
    void OnSignalInvoke()
    {
        // The task that goes on here usually ends the awaiter's life, so nothing of it is touched afterwards.
        SignalBus::Get<TSignal>().Unsubscribe(this);
        CompletionSource<>(_taskCompletionSource).TrySetResult();
    }

    CompletionSource<> _taskCompletionSource;
};

} // namespace KGInfrastructure
