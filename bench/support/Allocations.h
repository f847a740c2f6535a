#pragma once

#include <benchmark/benchmark.h>

// Adds "allocations" per iteration to a benchmark's line, counting those of this thread while it lives. A program that
// uses it lists support/Allocations.cpp among its sources.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& _state;
    std::size_t _atStart;
};
