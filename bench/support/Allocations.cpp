#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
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

AllocationCounter::AllocationCounter(benchmark::State& state) : _state(state), _atStart(allocations) {}

AllocationCounter::~AllocationCounter()
{
    const auto counted = double(allocations - _atStart);
    _state.counters["allocations"] = benchmark::Counter(counted, benchmark::Counter::kAvgIterations);
}
