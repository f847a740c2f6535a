#pragma once

#include "framework/Prelude.h"

namespace KGInfrastructure {

// Lets tasks through one at a time, in the order they came. A Turn gives the gate back on every way out of its scope,
// and gives up its place in the queue if its task is cancelled while it waits:
//
//     const KGAsyncGate::Turn turn(_gate);
//     co_await turn.WaitAsync();
class KGAsyncGate {
    struct State;

public:
    class [[nodiscard]] Turn {
    public:
        explicit Turn(KGAsyncGate& gate);
        Turn(const Turn&) = delete;
        ~Turn();

        // Is passed at once when the gate was free.
        Task<> WaitAsync() const { return _granted.GetTask(); }

    private:
        friend class KGAsyncGate;

        std::shared_ptr<State> _gate; // Null once the caller has taken over the duty to release.
        CompletionSource<> _granted;
    };

    KGAsyncGate();
    KGAsyncGate(const KGAsyncGate&) = delete;

    // The same by hand: every wait that has ended is followed by one Release. The next task goes on inside that call.
    Task<> WaitAsync();
    void Release();

    bool IsBusy() const;

private:
    std::shared_ptr<State> _state;
};

} // namespace KGInfrastructure
