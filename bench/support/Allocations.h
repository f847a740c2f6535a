#pragma once

#include <benchmark/benchmark.h>

// Adds "allocations" per iteration to a benchmark's line, counting those of this thread in the passes that it measures:
// `const auto pass = allocations.Measure();` as the first line of the loop's body, so that what the library does
// between passes is left out. A program that uses it lists support/Allocations.cpp among its sources.
class AllocationCounter {
public:
    class Pass {
    public:
        explicit Pass(AllocationCounter& counter);
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass();

    private:
        AllocationCounter& _counter;
        std::size_t _atStart;
    };

    explicit AllocationCounter(benchmark::State& state) : _state(state) {}
    ~AllocationCounter();

    [[nodiscard]] Pass Measure() { return Pass(*this); }

    // In the passes measured so far, per iteration.
    double PerIteration() const;

private:
    benchmark::State& _state;
    std::size_t _counted = 0;
};
