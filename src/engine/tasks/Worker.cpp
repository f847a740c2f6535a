#include "engine/tasks/Worker.h"

#include "engine/Runtime.h"
#include "engine/core/Shared.h"
#include "engine/tasks/Wait.h"

#include <future>

namespace Engine::Detail {
namespace {

bool IsReady(const std::shared_future<void>& job)
{
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Dropping the last future of a running job would block, so abandoned jobs are held here until they end.
struct Jobs {
    std::vector<std::shared_future<void>> running;
};

} // namespace

Task<> RunOnThread(std::function<void()> work)
{
    // The work is moved onto the thread's stack so that its captures, which can be large, are freed there too.
    const auto job =
        std::async(std::launch::async, [work = std::move(work)]() mutable { std::exchange(work, nullptr)(); }).share();
    auto& running = Shared<Jobs>().running;
    std::erase_if(running, IsReady);
    running.push_back(job);

    co_await WaitUntil([&job] { return Runtime::Current().Options().waitForWorkers || IsReady(job); });
    job.get();
}

} // namespace Engine::Detail
