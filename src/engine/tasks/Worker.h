#pragma once

#include "engine/tasks/Task.h"

#include <functional>

namespace Engine {

namespace Detail {
Task<> RunOnThread(std::function<void()> work);
}

// Runs a function on another thread and hands its value, or its failure, back on the frame loop. The function
// captures copies and touches nothing of the game: it runs to its end even when nobody waits for it any more.
template <class Work, class Value = std::invoke_result_t<Work&>>
Task<Value> RunOnWorker(Work work)
{
    const auto value = std::make_shared<std::optional<Value>>();
    co_await Detail::RunOnThread([value, work = std::move(work)]() mutable { value->emplace(work()); });
    co_return std::move(**value);
}

// Lets go of something so large that freeing it would hold up the frame.
inline void FreeOnWorker(std::shared_ptr<const void> garbage)
{
    if (garbage)
        Detail::RunOnThread([garbage = std::move(garbage)] {}).Forget();
}

} // namespace Engine
