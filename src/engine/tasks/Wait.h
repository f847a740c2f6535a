#pragma once

#include "engine/tasks/Task.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

// A wait on the frame loop, made by one of the functions below. It never ends inside the call, and it throws
// OperationCanceled when its token is cancelled.
struct [[nodiscard]] Wait {
    class Awaiter;
    Awaiter operator co_await() &&;

    double seconds = 0;
    std::function<bool()> condition;
    bool atEndOfFrame = false;
    CancellationToken token;
};

class Wait::Awaiter final : public Detail::Suspension {
public:
    explicit Awaiter(Wait wait) : Suspension(wait.token), _wait(std::move(wait)) {}

    void await_resume();

private:
    bool Arm() override;
    void Poll();

    Wait _wait;
    Hook _poll;
    std::int64_t _firstFrame = 0;
    double _endTime = 0;
    std::exception_ptr _failure;
};

Wait NextFrame(CancellationToken token = {});

// After this frame's layout, before it is drawn.
Wait EndOfFrame(CancellationToken token = {});

// In frame time, which stands still while the game is paused.
Wait Delay(double seconds, CancellationToken token = {});

// Tests the condition once a frame, starting with the next frame.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});

Task<> ToTask(Wait wait);

inline AnyTask ToTask(AnyTask task)
{
    return task;
}

// Ends as the first of the tasks ends, and gives its index.
Task<std::size_t> WhenAny(std::vector<AnyTask> tasks);

// Ends when all have succeeded, or as the first one that does not.
Task<> WhenAll(std::vector<AnyTask> tasks);

// Takes tasks and waits alike: `co_await WhenAny(answer, Delay(20)) == 0`.
template <class First, class Second, class... Rest>
Task<std::size_t> WhenAny(First first, Second second, Rest... rest)
{
    return WhenAny({ToTask(std::move(first)), ToTask(std::move(second)), ToTask(std::move(rest))...});
}

template <class First, class Second, class... Rest>
Task<> WhenAll(First first, Second second, Rest... rest)
{
    return WhenAll({ToTask(std::move(first)), ToTask(std::move(second)), ToTask(std::move(rest))...});
}

} // namespace Engine
