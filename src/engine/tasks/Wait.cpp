/*
 * Lets coroutines wait for frames, time, conditions or other tasks. The small functions fill in a
 * Wait, and awaiting it schedules Poll with the Runtime, which wakes the task once frame, time and
 * condition all allow it. WhenAny and WhenAll instead hook into the continuations of the tasks
 * they are given.
 */
#include "engine/tasks/Wait.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

// Frame times are sums of rounded steps, so a delay of whole frames must not miss its frame by a hair.
constexpr double TimeTolerance = 1e-6;

class FirstToEnd final : public Detail::Suspension {
public:
    explicit FirstToEnd(const std::vector<AnyTask>& tasks) : _tasks(tasks), _hooks(tasks.size()) {}

    std::size_t await_resume()
    {
        // The first in list order, not in time: if tasks 0 and 2 are both done, this finds 0. An
        // empty handle counts as done and has no state to check.
        const auto first = std::ranges::find_if(_tasks, &AnyTask::IsDone);
        if (first->State())
            first->State()->ThrowUnlessSucceeded();
        return std::size_t(first - _tasks.begin());
    }

private:
    bool Arm() override
    {
        if (std::ranges::any_of(_tasks, &AnyTask::IsDone))
            return false;
        for (std::size_t i = 0; i < _tasks.size(); ++i) {
            _hooks[i].Aim<&FirstToEnd::Wake>(this);
            _tasks[i].State()->Continuations().Add(_hooks[i]);
        }
        return true;
    }

    const std::vector<AnyTask>& _tasks;
    std::vector<Hook> _hooks;
};

} // namespace

Wait::Awaiter Wait::operator co_await() &&
{
    return Awaiter(std::move(*this));
}

bool Wait::Awaiter::Arm()
{
    Runtime& runtime = Runtime::Current();
    // In frame 10 this gives 11, or 10 itself for the end of the frame.
    _firstFrame = runtime.FrameCount() + (_wait.atEndOfFrame ? 0 : 1);
    // A delay of 0.5 begun at 2.0 ends at 2.499999, so a frame at 2.4999999 still counts.
    _endTime = runtime.Time() + _wait.seconds - TimeTolerance;
    _poll.Aim<&Awaiter::Poll>(this);
    runtime.Schedule(_wait.atEndOfFrame ? Runtime::Phase::EndOfFrame : Runtime::Phase::Waits, _poll);
    return true;
}

void Wait::Awaiter::Poll()
{
    const Runtime& runtime = Runtime::Current();
    if (runtime.FrameCount() < _firstFrame || runtime.Time() < _endTime)
        return;
    try {
        if (_wait.condition && !_wait.condition())
            return;
    } catch (...) {
        // Kept so that it is thrown in the waiting coroutine and not into the caller of Poll.
        _failure = std::current_exception();
    }
    Wake();
}

void Wait::Awaiter::await_resume()
{
    _poll.Unlink();
    ThrowIfCancelled();
    if (_failure)
        std::rethrow_exception(_failure);
}

Wait NextFrame(CancellationToken token)
{
    return {.token = std::move(token)};
}

Wait EndOfFrame(CancellationToken token)
{
    return {.atEndOfFrame = true, .token = std::move(token)};
}

Wait Delay(double seconds, CancellationToken token)
{
    return {.seconds = seconds, .token = std::move(token)};
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token)
{
    return {.condition = std::move(condition), .token = std::move(token)};
}

Task<> ToTask(Wait wait)
{
    co_await std::move(wait);
}

// When this ends its handles go too, which stops the remaining tasks unless they are detached or
// held elsewhere.
Task<std::size_t> WhenAny(std::vector<AnyTask> tasks)
{
    if (tasks.empty())
        throw std::invalid_argument("WhenAny needs at least one task");
    co_return co_await FirstToEnd(tasks);
}

Task<> WhenAll(std::vector<AnyTask> tasks)
{
    while (!tasks.empty()) {
        // A failed or cancelled task makes this throw, which ends the whole wait early.
        const std::size_t ended = co_await FirstToEnd(tasks);
        tasks.erase(tasks.begin() + std::ptrdiff_t(ended));
    }
}

} // namespace Engine
