#include "engine/Runtime.h"
#include "framework/signals/Signal.h"
#include "platform/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

std::int64_t allocations = 0;

struct Kill {
    int Id = 0;
    int Amount = 0;
};
struct KillSignal : Signal<Kill> {};

struct Listener : Owner {
    void OnKill(const Kill& kill) { total += kill.Amount; }
    void OnReplicate(const Replication& replication) { total += replication.Id; }

    std::int64_t total = 0;
};

// The missions listen to every signal's replication, so that handler is measured too.
void RaiseSignalWithOneHandler(benchmark::State& state)
{
    Platform::HeadlessPlatform platform;
    const Runtime runtime(platform.GetPorts());
    Listener listener;
    SignalBus::Get<KillSignal>().Subscribe(&listener, &Listener::OnKill);
    SignalBus::Get<ReplicateSignal>().Subscribe(&listener, &Listener::OnReplicate);

    const std::int64_t allocationsBefore = allocations;
    for (auto _ : state)
        SignalBus::Get<KillSignal>().Invoke({7, 1});
    const std::int64_t made = allocations - allocationsBefore;
    state.counters["allocations"] = double(made);
    benchmark::DoNotOptimize(listener.total);
}
BENCHMARK(RaiseSignalWithOneHandler);

} // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
