/*
 * Replaces the program's global new and delete with versions on malloc and free that count each
 * allocation per thread.
 */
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

// A pass adds only the difference: entered at 120 and left at 123, it adds 3.
AllocationCounter::Pass::Pass(AllocationCounter& counter) : _counter(counter), _atStart(allocations) {}

AllocationCounter::Pass::~Pass()
{
    _counter._counted += allocations - _atStart;
}

AllocationCounter::~AllocationCounter()
{
    _state.counters["allocations"] = benchmark::Counter(double(_counted), benchmark::Counter::kAvgIterations);
}

double AllocationCounter::PerIteration() const
{
    // Before any iteration has finished there is nothing to divide by.
    return _state.iterations() == 0 ? 0 : double(_counted) / double(_state.iterations());
}
