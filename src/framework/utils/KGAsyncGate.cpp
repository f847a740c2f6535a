#include "framework/utils/KGAsyncGate.h"

#include <deque>

namespace KGInfrastructure {

// Shared with the turns, which may be unwound after the gate itself has gone.
struct KGAsyncGate::State {
    void Release()
    {
        if (waiters.empty()) {
            isBusy = false;
            return;
        }
        // Copied and taken off the queue first, since the waiter may go on inside TrySetResult and
        // destroy its Turn. The gate stays busy, so no newcomer gets in between.
        const CompletionSource<> next = waiters.front()->_granted;
        waiters.pop_front();
        next.TrySetResult();
    }

    std::deque<Turn*> waiters;
    bool isBusy = false;
};

KGAsyncGate::Turn::Turn(KGAsyncGate& gate) : _gate(gate._state)
{
    if (std::exchange(_gate->isBusy, true))
        _gate->waiters.push_back(this);
    else
        _granted.TrySetResult();
}

KGAsyncGate::Turn::~Turn()
{
    // A turn that is no longer queued has been granted the gate and must pass it on.
    if (_gate && std::erase(_gate->waiters, this) == 0)
        _gate->Release();
}

KGAsyncGate::KGAsyncGate() : _state(std::make_shared<State>()) {}

Task<> KGAsyncGate::WaitAsync()
{
    Turn turn(*this);
    co_await turn.WaitAsync();
    // Keeps the destructor from releasing, which is now the caller's duty.
    turn._gate.reset();
}

void KGAsyncGate::Release()
{
    _state->Release();
}

bool KGAsyncGate::IsBusy() const
{
    return _state->isBusy;
}

} // namespace KGInfrastructure
