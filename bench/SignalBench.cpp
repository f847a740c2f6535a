/*
 * Measures what raising a signal costs in time and in allocations, with one handler on the signal
 * and one on its replication. A single listener subscribes to both before the loop, and each pass
 * raises one kill. The handlers add to a total that is used after the loop, so the compiler cannot
 * drop their work.
 */
#include "engine/Runtime.h"
#include "framework/signals/Signal.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Allocations.h"
#include "support/Budget.h"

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

    AllocationCounter allocations(state);
    // The clock is read only before and after the whole loop, because reading it in each pass
    // would weigh heavily against a budget of 100 ns. A million passes in 80 ms come to 80 ns
    // each.
    const auto start = Bench::PassTimes::Clock::now();
    for (auto _ : state) {
        const auto pass = allocations.Measure();
        SignalBus::Get<KillSignal>().Invoke({7, 1});
    }
    const std::chrono::duration<double, std::nano> spent = Bench::PassTimes::Clock::now() - start;
    benchmark::DoNotOptimize(listener.total);
    Bench::AtMost(state, "signal with one handler and its replication", spent.count() / double(state.iterations()), 100,
        "ns");
    Bench::AtMost(state, "signal with one handler: allocations", allocations.PerIteration(), 0, "");
}
BENCHMARK(RaiseSignalWithOneHandler);

} // namespace
