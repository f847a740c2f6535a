/*
 * Spreads a cancellation from a source to the hooks attached to its tokens. Copies of a token
 * share one state; cancelling marks it and runs the listeners, and a linked state listens to two
 * parents and passes their cancellation on to its own listeners.
 */
#include "engine/core/Cancellation.h"

namespace Engine {

struct CancellationToken::LinkedState : State {
    CancellationToken parents[2];
    Hook hooks[2];
};

bool CancellationToken::HasCancelledParent() const
{
    const auto& parents = static_cast<const LinkedState&>(*_state).parents;
    return parents[0].IsCancellationRequested() || parents[1].IsCancellationRequested();
}

CancellationToken CancellationToken::Either(const CancellationToken& first, const CancellationToken& second)
{
    if (!second._state || first.IsCancellationRequested())
        return first;
    if (!first._state || second.IsCancellationRequested())
        return second;

    const auto state = std::make_shared<LinkedState>();
    state->linked = true;
    state->parents[0] = first;
    state->parents[1] = second;
    for (int i = 0; i < 2; ++i) {
        // The hook holds a bare pointer to the state but is a member of it, so it leaves the
        // parent's list when the state dies.
        state->hooks[i].Aim<&State::Cancel>(static_cast<State*>(state.get()));
        state->parents[i].Attach(state->hooks[i]);
    }
    CancellationToken linked;
    linked._state = state;
    return linked;
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested())
        throw OperationCanceled();
}

void CancellationToken::Attach(Hook& hook) const
{
    if (_state)
        _state->listeners.Add(hook);
}

void CancellationToken::State::Cancel()
{
    // A waiter that unwinds may hold the last token.
    const auto keepAlive = shared_from_this();
    // Set before the listeners run, so whatever they wake already reads the token as cancelled.
    cancelled = true;
    listeners.Drain();
}

CancellationSource::CancellationSource()
{
    _token._state = std::make_shared<CancellationToken::State>();
}

void CancellationSource::Cancel()
{
    _token._state->Cancel();
}

void CancellationSource::Renew()
{
    Cancel();
    *this = CancellationSource();
}

} // namespace Engine
