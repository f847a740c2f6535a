#pragma once

#include "engine/core/Owner.h"

#include <coroutine>
#include <optional>
#include <utility>

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

// What a coroutine, or a CompletionSource, shares with the handles to its result.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    ~TaskState();

    void Begin(std::coroutine_handle<> frame, const Owner* owner);
    void Resume();

    // Ends the coroutine at its present wait, or at its next one when it is running.
    void Stop();

    void Succeed() { _succeeded = true; }
    void Fail(std::exception_ptr failure);
    void Finish();

    void ThrowUnlessSucceeded();

    bool IsDone() const { return _done; }
    bool HasSucceeded() const { return _done && _succeeded; }
    HookList& Continuations() { return _continuations; }

    void AddHandle() { ++_handles; }
    void ReleaseHandle();
    void Detach() { _detached = true; }

private:
    friend class Suspension;

    bool MustStop() const { return _stopRequested || _ownerLife.IsCancellationRequested(); }
    void ReportUnseenFailure();

    std::coroutine_handle<> _frame;
    CancellationToken _ownerLife;
    Hook _ownerEnded;
    HookList _continuations;
    std::exception_ptr _failure;
    int _handles = 0;
    bool _detached = false;
    bool _executing = false;
    bool _hasWaited = false;
    bool _stopRequested = false;
    bool _done = false;
    bool _succeeded = false;
    bool _failureSeen = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

// The base of everything that can be awaited. It is where a task notices that its owner has died or that the
// wait's token has been cancelled.
class Suspension {
public:
    explicit Suspension(CancellationToken token = {}) : _token(std::move(token)) {}

    bool await_ready() const noexcept { return false; }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame)
    {
        return Suspend(frame.promise().State());
    }

protected:
    ~Suspension() = default;

    // Arranges for Wake to be called later. False when there is nothing to wait for.
    virtual bool Arm() = 0;

    // Continues the task, which destroys this object. Only the first call counts.
    void Wake()
    {
        if (_task)
            std::exchange(_task, nullptr)->Resume();
    }

    void ThrowIfCancelled() const { _token.ThrowIfCancellationRequested(); }

private:
    bool Suspend(TaskState& task);

    TaskState* _task = nullptr;
    CancellationToken _token;
    Hook _cancelled;
};

class TaskAwaiterBase : public Suspension {
public:
    TaskAwaiterBase(std::shared_ptr<TaskState> awaited, CancellationToken token);

protected:
    ~TaskAwaiterBase() = default;

    bool Arm() override;
    TaskState& CheckedResult();

private:
    std::shared_ptr<TaskState> _awaited;
    Hook _finished;
};

template <class T>
struct TaskAwaiter final : TaskAwaiterBase {
    using TaskAwaiterBase::TaskAwaiterBase;

    T await_resume()
    {
        [[maybe_unused]] auto& result = static_cast<TaskResult<T>&>(CheckedResult());
        if constexpr (!std::is_void_v<T>)
            return *result.value;
    }
};

class PromiseBase {
public:
    // Runs both when the coroutine ends and when it is unwound.
    ~PromiseBase() { _state->Finish(); }

    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() { _state->Fail(std::current_exception()); }

    TaskState& State() const { return *_state; }

protected:
    std::shared_ptr<TaskState> _state;
    const Owner* _owner = nullptr;
};

template <class T>
struct Returning : PromiseBase {
    void return_value(T value)
    {
        static_cast<TaskResult<T>&>(*_state).value = std::move(value);
        _state->Succeed();
    }
};

template <>
struct Returning<void> : PromiseBase {
    void return_void() { _state->Succeed(); }
};

} // namespace Detail

// A handle to a task, whatever its result. An empty handle counts as done.
class [[nodiscard]] AnyTask {
public:
    AnyTask() = default;
    explicit AnyTask(std::shared_ptr<Detail::TaskState> state);
    AnyTask(const AnyTask& other) : AnyTask(other._state) {}
    AnyTask(AnyTask&& other) noexcept = default;
    AnyTask& operator=(AnyTask other) noexcept;
    ~AnyTask();

    bool IsDone() const { return !_state || _state->IsDone(); }
    bool HasSucceeded() const { return _state && _state->HasSucceeded(); }

    // Lets the task run on with nobody waiting for it. A failure is reported on the console.
    void Forget() const;

    // Unwinds the task as the death of its owner would.
    void Cancel() const;

    const std::shared_ptr<Detail::TaskState>& State() const { return _state; }

private:
    std::shared_ptr<Detail::TaskState> _state;
};

// A coroutine on the frame loop. It runs at once, up to its first wait.
//
// A member function of an Owner belongs to that object, whoever awaits it: when the object dies the task is unwound
// where it waits, its scope guards run, and whoever awaited it gets OperationCanceled. Any other coroutine belongs to
// whoever holds its handle, or to the Runtime after Forget.
//
// Parameters are taken by value, and a coroutine is never a capturing lambda: both would dangle after the first wait.
template <class T>
class [[nodiscard]] Task : public AnyTask {
public:
    using AnyTask::AnyTask;

    struct promise_type : Detail::Returning<T> {
        promise_type() = default;

        template <class Self, class... Arguments>
            requires std::convertible_to<Self*, const Owner*>
        promise_type(Self& self, Arguments&...)
        {
            this->_owner = &self;
        }

        Task get_return_object()
        {
            this->_state = std::make_shared<Detail::TaskResult<T>>();
            this->_state->Begin(std::coroutine_handle<promise_type>::from_promise(*this), this->_owner);
            return Task(this->_state);
        }
    };

    // Any number of tasks may await one. An empty Task<> is passed at once.
    Detail::TaskAwaiter<T> operator co_await() const { return WithCancellation({}); }

    // Awaits this task, but gives up with OperationCanceled when the token is cancelled.
    Detail::TaskAwaiter<T> WithCancellation(CancellationToken token) const
    {
        if constexpr (std::is_void_v<T>) {
            if (!State())
                return {Completed().State(), std::move(token)};
        }
        return {State(), std::move(token)};
    }

    // The value of a task that has succeeded; for any other this throws.
    template <class Value = T>
    const Value& Result() const
    {
        if (!State())
            ThrowDeadReference("Task");
        State()->ThrowUnlessSucceeded();
        return *static_cast<Detail::TaskResult<Value>&>(*State()).value;
    }

private:
    static Task Completed() { co_return; }
};

// A task that is completed by hand, from a callback. Copies complete the same task, and only the first completion
// counts. Its waiters continue inside the completing call.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    template <class... Value>
    bool TrySetResult(Value&&... value) const
    {
        if (_state->IsDone())
            return false;
        if constexpr (!std::is_void_v<T>)
            _state->value.emplace(std::forward<Value>(value)...);
        _state->Succeed();
        _state->Finish();
        return true;
    }

    void TrySetCanceled() const { _state->Finish(); }

private:
    std::shared_ptr<Detail::TaskResult<T>> _state = std::make_shared<Detail::TaskResult<T>>();
};

} // namespace Engine
