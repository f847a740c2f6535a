#pragma once

#include "engine/core/Hook.h"

#include <exception>
#include <memory>
#include <utility>

namespace Engine {

// Thrown out of a wait whose token was cancelled. A task that ends with it is cancelled, not failed.
struct OperationCanceled : std::exception {
    const char* what() const noexcept override { return "The operation was canceled."; }
};

// The listening end of a CancellationSource. A default token is never cancelled.
class CancellationToken {
public:
    // A token that is cancelled as soon as either of the two is.
    static CancellationToken Either(const CancellationToken& first, const CancellationToken& second);

    bool IsCancellationRequested() const
    {
        return _state && (_state->cancelled || (_state->linked && HasCancelledParent()));
    }
    void ThrowIfCancellationRequested() const;

    // Runs the hook on cancellation. The caller has checked that the token is not cancelled yet.
    void Attach(Hook& hook) const;

    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationSource;

    struct State : std::enable_shared_from_this<State> {
        void Cancel();

        bool cancelled = false;
        bool linked = false;
        HookList listeners;
    };
    struct LinkedState;

    // A parent tells its listeners one by one, but a linked token must read as cancelled from the first moment.
    bool HasCancelledParent() const;

    std::shared_ptr<State> _state;
};

// Ends waits from outside. Cancel has unwound every waiter, and so run their scope guards, by the time it returns.
class CancellationSource {
public:
    CancellationSource();

    const CancellationToken& Token() const { return _token; }
    bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }

    void Cancel();

    // Cancels what waits on the present token, then starts over with a fresh one.
    void Renew();

private:
    CancellationToken _token;
};

} // namespace Engine
