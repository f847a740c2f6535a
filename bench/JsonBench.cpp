#include "base/Decimal.h"
#include "base/OrderedMap.h"
#include "base/Record.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>

namespace {

#define GRADE_VALUES(X) X(Common) X(Rare) X(Legendary)
NAMED_ENUM(Grade, GRADE_VALUES);

struct Item {
    int Id = 0;
    std::string Name;
    Grade Rarity{};
    double Amount = 0;
    Base::Decimal Factor;
    bool Equipped = false;
    std::vector<int> Slots;

    RECORD(Item, FIELD(Id), FIELD(Name), FIELD(Rarity), FIELD(Amount), FIELD(Factor), FIELD(Equipped), FIELD(Slots));
};

struct Save {
    Base::OrderedMap<int, Item> Items;

    RECORD(Save, FIELD(Items));
};

// A little over 100 KB of many small values, as in a late game's player record.
Save LargeSave()
{
    Save save;
    for (int id = 0; id < 750; ++id)
        save.Items[id] = {id, "Stormbringer's Edge", Grade(id % 3), id * 1234.567, 1.25_d * id, id % 2 == 0,
            {1, 2, id}};
    return save;
}

void WriteRecord(benchmark::State& state)
{
    const Save save = LargeSave();
    Bench::PassTimes times;
    for (auto _ : state) {
        const auto pass = times.Measure();
        benchmark::DoNotOptimize(Base::WriteJson(save));
    }
    state.counters["bytes"] = double(Base::WriteJson(save).size());
    Bench::AtMost(state, "writing a 100 KB record", times.Mean(), 1, "ms");
}
BENCHMARK(WriteRecord)->Unit(benchmark::kMillisecond);

void ReadRecord(benchmark::State& state)
{
    const std::string text = Base::WriteJson(LargeSave());
    Bench::PassTimes times;
    for (auto _ : state) {
        const auto pass = times.Measure();
        benchmark::DoNotOptimize(Base::ReadJson<Save>(text));
    }
    Bench::AtMost(state, "reading a 100 KB record", times.Mean(), 2, "ms");
}
BENCHMARK(ReadRecord)->Unit(benchmark::kMillisecond);

} // namespace
