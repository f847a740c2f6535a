#include "base/Decimal.h"
#include "base/OrderedMap.h"
#include "base/Record.h"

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

// Budget: 1 ms.
void WriteRecord(benchmark::State& state)
{
    const Save save = LargeSave();
    for (auto _ : state)
        benchmark::DoNotOptimize(Base::WriteJson(save));
    state.counters["bytes"] = double(Base::WriteJson(save).size());
}
BENCHMARK(WriteRecord)->Unit(benchmark::kMillisecond);

// Budget: 2 ms.
void ReadRecord(benchmark::State& state)
{
    const std::string text = Base::WriteJson(LargeSave());
    for (auto _ : state)
        benchmark::DoNotOptimize(Base::ReadJson<Save>(text));
}
BENCHMARK(ReadRecord)->Unit(benchmark::kMillisecond);

} // namespace
