/*
 * Runs the life of a task from Begin to Finish. A wait parks the coroutine in Suspend, a hook
 * calls Wake, and Resume carries on. When the frame ends or is destroyed, its promise calls
 * Finish, which wakes the waiters. Handles are counted apart from the shared pointers, so that
 * dropping the last one stops a task that is not detached.
 */
#include "engine/tasks/Task.h"

#include "engine/Runtime.h"
#include "engine/core/Failure.h"

#include <stdexcept>

namespace Engine {
namespace Detail {

TaskState::~TaskState()
{
    ReportUnseenFailure();
}

void TaskState::Begin(std::coroutine_handle<> frame, const Owner* owner)
{
    _frame = frame;
    // The body starts right after this call, so until its first wait Stop may only set the flag.
    _executing = true;
    _detached = owner != nullptr;
    _ownerLife =
        CancellationToken::Either(owner ? owner->Lifetime() : CancellationToken(), Runtime::Current().Lifetime());
    _ownerEnded.Aim<&TaskState::Stop>(this);
    if (!MustStop())
        _ownerLife.Attach(_ownerEnded);
}

void TaskState::Resume()
{
    // An owner's tasks are stopped one by one; one that is woken by the end of another must not run on.
    if (MustStop()) {
        Stop();
        return;
    }
    _executing = true;
    _frame.resume();
}

void TaskState::Stop()
{
    _stopRequested = true;
    // A running frame cannot be destroyed, so the request is left for the next Suspend. The
    // pointer is cleared first because the destruction re-enters this object through Finish.
    if (_frame && !_executing)
        std::exchange(_frame, nullptr).destroy();
}

void TaskState::Fail(std::exception_ptr failure)
{
    try {
        // Cancellation is not kept as a failure. With neither failure nor success set,
        // ThrowUnlessSucceeded throws OperationCanceled.
        std::rethrow_exception(failure);
    } catch (const OperationCanceled&) {
    } catch (...) {
        _failure = std::move(failure);
    }
}

void TaskState::Finish()
{
    if (_done)
        return;
    // A continuation may drop the last reference to this state while Drain still runs.
    const auto keepAlive = shared_from_this();
    _done = true;
    _frame = nullptr;
    _ownerEnded.Unlink();
    // A task that fails before its first wait has not been handed to its caller yet, who may still await it.
    if (_hasWaited && _continuations.IsEmpty())
        ReportUnseenFailure();
    _continuations.Drain();
}

void TaskState::ThrowUnlessSucceeded()
{
    if (!_done)
        throw std::logic_error("The task has not finished");
    if (_failure) {
        _failureSeen = true;
        std::rethrow_exception(_failure);
    }
    if (!_succeeded)
        throw OperationCanceled();
}

void TaskState::ReleaseHandle()
{
    if (--_handles == 0 && !_detached)
        Stop();
}

void TaskState::ReportUnseenFailure()
{
    if (_failure && !std::exchange(_failureSeen, true))
        ReportFailure("Task error", _failure);
}

bool Suspension::Suspend(TaskState& task)
{
    if (task.MustStop()) {
        task._executing = false;
        // This destroys the frame and the suspension inside it, so no member may be touched
        // afterwards.
        task.Stop();
        return true;
    }
    _task = &task;
    if (_token.IsCancellationRequested() || !Arm())
        return false;
    _cancelled.Aim<&Suspension::Wake>(this);
    _token.Attach(_cancelled);
    task._executing = false;
    task._hasWaited = true;
    return true;
}

TaskAwaiterBase::TaskAwaiterBase(std::shared_ptr<TaskState> awaited, CancellationToken token)
    : Suspension(std::move(token)), _awaited(std::move(awaited))
{
    if (!_awaited)
        ThrowDeadReference("Task");
}

bool TaskAwaiterBase::Arm()
{
    if (_awaited->IsDone())
        return false;
    _finished.Aim<&TaskAwaiterBase::Wake>(this);
    _awaited->Continuations().Add(_finished);
    return true;
}

TaskState& TaskAwaiterBase::CheckedResult()
{
    _finished.Unlink();
    ThrowIfCancelled();
    _awaited->ThrowUnlessSucceeded();
    return *_awaited;
}

} // namespace Detail

AnyTask::AnyTask(std::shared_ptr<Detail::TaskState> state) : _state(std::move(state))
{
    if (_state)
        _state->AddHandle();
}

AnyTask& AnyTask::operator=(AnyTask other) noexcept
{
    _state.swap(other._state);
    return *this;
}

AnyTask::~AnyTask()
{
    if (_state)
        _state->ReleaseHandle();
}

void AnyTask::Forget() const
{
    if (_state)
        _state->Detach();
}

void AnyTask::Cancel() const
{
    // The copy keeps the state alive if unwinding the task destroys this handle.
    if (const auto state = _state)
        state->Stop();
}

} // namespace Engine
