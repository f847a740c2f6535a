#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

// What the game promises to hold, beside what a run measured. A benchmark records its figures with AtMost or AtLeast;
// the program prints them after its table, one a line as "name: figure (budget ...)", and exits with 1 when one
// fails. `./run bench` gathers the lines of every program.
namespace Bench {

// The last figure recorded under a name counts, since a benchmark's function runs several times while the library
// settles on a number of iterations. A benchmark that stopped with an error fails its budgets.
void AtMost(const benchmark::State& state, const std::string& name, double figure, double limit, std::string unit);
void AtLeast(const benchmark::State& state, const std::string& name, double figure, double limit, std::string unit);

// Prints the budgets and returns the number that failed.
int PrintBudgets();

// The time of each pass through a benchmark's loop, for means and tails: `const auto pass = times.Measure();` as the
// first line of the loop's body. Passes beyond the first million are not kept.
class PassTimes {
public:
    using Clock = std::chrono::steady_clock;

    class Pass {
    public:
        explicit Pass(PassTimes& times) : _times(times), _start(Clock::now()) {}
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass() { _times.Add(std::chrono::duration<double, std::milli>(Clock::now() - _start).count()); }

    private:
        PassTimes& _times;
        Clock::time_point _start;
    };

    PassTimes();

    [[nodiscard]] Pass Measure() { return Pass(*this); }

    // In milliseconds; 0 before the first pass.
    double Mean() const;
    double Percentile(double percent) const;

private:
    void Add(double milliseconds);

    std::vector<double> _milliseconds;
};

} // namespace Bench
