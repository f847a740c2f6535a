#include "engine/Runtime.h"
#include "framework/signals/Signal.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Allocations.h"

namespace {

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

    const AllocationCounter allocations(state);
    for (auto _ : state)
        SignalBus::Get<KillSignal>().Invoke({7, 1});
    benchmark::DoNotOptimize(listener.total);
}
BENCHMARK(RaiseSignalWithOneHandler);

} // namespace
