#pragma once

#include "engine/core/Cancellation.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

std::string Describe(const std::exception_ptr& failure);

// Writes "<boundary>: <message>" to the console and keeps it in Runtime::Failures, where tests look.
void ReportFailure(std::string_view boundary, const std::exception_ptr& failure);

// Runs an action at a boundary that a failure must not cross: a signal handler, a click, a tween's callback.
// False when it failed. A cancellation just ends the action.
template <class Action>
bool Guarded(std::string_view boundary, Action&& action) noexcept
{
    try {
        std::forward<Action>(action)();
    } catch (const OperationCanceled&) {
    } catch (...) {
        ReportFailure(boundary, std::current_exception());
        return false;
    }
    return true;
}

// A closing step that runs on every way out of a scope, also when a task is cancelled or its owner dies:
//
//     _isSaving = true;
//     const ScopeGuard done([this] { _isSaving = false; });
template <class Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : _action(std::move(action)) {}
    ScopeGuard(ScopeGuard&& other) : _action(std::move(other._action)), _armed(std::exchange(other._armed, false)) {}
    ~ScopeGuard()
    {
        if (_armed)
            Guarded("Closing step error", _action);
    }

    void Dismiss() { _armed = false; }

private:
    Action _action;
    bool _armed = true;
};

} // namespace Engine
