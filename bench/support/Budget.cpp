/*
 * Keeps the budgets that benchmarks record and prints them as a verdict at the end, and holds the
 * pass times that feed them. AtMost and AtLeast both go through Record, which decides whether the
 * figure counts as measured. The list lives for the whole program, so budgets from every benchmark
 * meet in PrintBudgets.
 */
#include "support/Budget.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Bench {
namespace {

constexpr std::size_t MostPasses = 1'000'000;

struct Budget {
    std::string name;
    double figure = 0;
    double limit = 0;
    std::string unit;
    bool atMost = true;
    bool measured = true;

    bool Holds() const { return measured && (atMost ? figure <= limit : figure >= limit); }
};

std::vector<Budget>& Budgets()
{
    static std::vector<Budget> budgets;
    return budgets;
}

void Record(const benchmark::State& state, Budget budget)
{
    // A figure that is infinite or not a number fails in either direction, even where a plain
    // comparison would let it hold.
    budget.measured = !state.error_occurred() && std::isfinite(budget.figure);
    auto& budgets = Budgets();
    // A known name is overwritten in place, so it keeps its first position in the printout.
    const auto known = std::ranges::find(budgets, budget.name, &Budget::name);
    if (known == budgets.end())
        budgets.push_back(std::move(budget));
    else
        *known = std::move(budget);
}

// Three significant digits, without an exponent or trailing zeros.
std::string Figure(double value)
{
    // The power of ten sets the decimals: 12.3456 has magnitude 1 and one decimal, giving "12.3",
    // while 1234.6 has magnitude 3 and none, giving "1235". Zero is set apart because it has no
    // logarithm.
    const double magnitude = value == 0 ? 0 : std::floor(std::log10(std::abs(value)));
    std::string text = fmt::format("{:.{}f}", value, int(std::clamp(2 - magnitude, 0.0, 6.0)));
    // Only text with a point is trimmed, or "100" would shrink to "1".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.'))
            text.pop_back();
    }
    return text;
}

std::string WithUnit(double value, const std::string& unit)
{
    return unit.empty() ? Figure(value) : Figure(value) + " " + unit;
}

} // namespace

void AtMost(const benchmark::State& state, const std::string& name, double figure, double limit, std::string unit)
{
    Record(state, {name, figure, limit, std::move(unit), true});
}

void AtLeast(const benchmark::State& state, const std::string& name, double figure, double limit, std::string unit)
{
    Record(state, {name, figure, limit, std::move(unit), false});
}

int PrintBudgets()
{
    int failed = 0;
    for (const Budget& budget : Budgets()) {
        const std::string figure = budget.measured ? WithUnit(budget.figure, budget.unit) : "not measured";
        const std::string limit =
            fmt::format("{} {}", budget.atMost ? "at most" : "at least", WithUnit(budget.limit, budget.unit));
        failed += budget.Holds() ? 0 : 1;
        fmt::print("{} {}: {} (budget {})\n", budget.Holds() ? "ok  " : "FAIL", budget.name, figure, limit);
    }
    return failed;
}

PassTimes::PassTimes()
{
    // Reserved up front so that storing a time never has to grow the vector between passes.
    _milliseconds.reserve(MostPasses);
}

void PassTimes::Add(double milliseconds)
{
    if (_milliseconds.size() < MostPasses)
        _milliseconds.push_back(milliseconds);
}

double PassTimes::Mean() const
{
    return _milliseconds.empty()
        ? 0
        : std::accumulate(_milliseconds.begin(), _milliseconds.end(), 0.0) / double(_milliseconds.size());
}

double PassTimes::Percentile(double percent) const
{
    if (_milliseconds.empty())
        return 0;
    std::vector<double> sorted = _milliseconds;
    // With 200 passes, 95 gives index 190, and 100 would give 200, so it is held to the last
    // index, 199.
    const auto rank = std::min(sorted.size() - 1, std::size_t(double(sorted.size()) * percent / 100));
    std::ranges::nth_element(sorted, sorted.begin() + std::ptrdiff_t(rank));
    return sorted[rank];
}

} // namespace Bench
