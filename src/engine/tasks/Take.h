#pragma once

#include "engine/tasks/Task.h"

namespace Engine {

// Awaits a task and moves its value out, which spares a copy of a large one. For the task's only waiter.
//
//     std::string answer = co_await Take(posting);
template <class T>
class Take final : public Detail::TaskAwaiterBase {
public:
    explicit Take(const Task<T>& task) : TaskAwaiterBase(task.State(), {}) {}

    T await_resume() { return std::move(*static_cast<Detail::TaskResult<T>&>(CheckedResult()).value); }
};

} // namespace Engine
