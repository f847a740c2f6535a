#include "base/Decimal.h"
#include "base/JsonHandler.h"
#include "base/OrderedMap.h"
#include "base/Record.h"
#include "support/Allocations.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
// The floors: the library's parser and writer on the same bytes. Its compiled part comes with the game's base library.
#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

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

// A handler that takes every event and does nothing with it, which is as fast as parsing can go.
struct BareHandler : Base::JsonHandler {
    bool on_object_begin(Error&) { return true; }
    bool on_object_end(std::size_t, Error&) { return true; }
    bool on_array_begin(Error&) { return true; }
    bool on_array_end(std::size_t, Error&) { return true; }
    bool on_key_part(Text, std::size_t, Error&) { return true; }
    bool on_key(Text, std::size_t, Error&) { return true; }
    bool on_string_part(Text, std::size_t, Error&) { return true; }
    bool on_string(Text, std::size_t, Error&) { return true; }
    bool on_number_part(Text, Error&) { return true; }
    bool on_int64(std::int64_t, Text, Error&) { return true; }
    bool on_uint64(std::uint64_t, Text, Error&) { return true; }
    bool on_double(double, Text, Error&) { return true; }
    bool on_bool(bool, Error&) { return true; }
    bool on_null(Error&) { return true; }
};

bool BareParse(const std::string& text)
{
    boost::json::basic_parser<BareHandler> parser({});
    boost::json::error_code error;
    parser.write_some(false, text.data(), text.size(), error);
    return !error;
}

// Each pass does the floor and the record's own work in turn, so that a busy machine slows both alike. The medians
// are shown, but the figure compares the fastest twentieth of the passes of each: other builders on the machine slow
// down the record's many small allocations more than they slow the parser, and the fastest passes are those that they
// disturbed least. On a quiet machine the two agree.
//
// The allocator hands the memory of a freed record back to the system when it lies at the top of the heap, and the
// next read then takes a page fault for every page that it touches again: whether it does depends on where the record
// landed, and so from one run to the next the figure jumped by a sixth. The allocator is told to keep what it has.
template <class Floor, class Work>
double AgainstFloor(benchmark::State& state, Floor floor, Work work)
{
    constexpr double Fastest = 5;
    constexpr int KeptBytes = 256 << 20;
    mallopt(M_TRIM_THRESHOLD, KeptBytes);
    Bench::PassTimes floorTimes;
    Bench::PassTimes workTimes;
    AllocationCounter allocations(state);
    for (auto _ : state) {
        {
            const auto pass = floorTimes.Measure();
            benchmark::DoNotOptimize(floor());
        }
        const auto pass = workTimes.Measure();
        const auto counted = allocations.Measure();
        benchmark::DoNotOptimize(work());
    }
    state.counters["floor_ms"] = floorTimes.Percentile(50);
    state.counters["record_ms"] = workTimes.Percentile(50);
    return workTimes.Percentile(Fastest) / floorTimes.Percentile(Fastest);
}

void WriteRecord(benchmark::State& state)
{
    const Save save = LargeSave();
    const boost::json::value tree = boost::json::parse(Base::WriteJson(save));
    const double times =
        AgainstFloor(state, [&] { return boost::json::serialize(tree); }, [&] { return Base::WriteJson(save); });
    state.counters["bytes"] = double(Base::WriteJson(save).size());
    Bench::AtMost(state, "writing a 100 KB record, against the library's writer on the same data", times, 1.5, "times");
}
BENCHMARK(WriteRecord)->Unit(benchmark::kMillisecond);

void ReadRecord(benchmark::State& state)
{
    const std::string text = Base::WriteJson(LargeSave());
    const double times =
        AgainstFloor(state, [&] { return BareParse(text); }, [&] { return Base::ReadJson<Save>(text); });
    Bench::AtMost(state, "reading a 100 KB record, against a parse that does nothing on the same bytes", times, 4,
        "times");
}
BENCHMARK(ReadRecord)->Unit(benchmark::kMillisecond);

// A save's request, which quotes the record in a string, read as the backend reads it beside the parser undoing the
// record's escapes itself. No budget: it shows where a save's time goes.
void ReadQuotedRecord(benchmark::State& state)
{
    const Base::Json request = Base::JsonObject{{"key", "SavePlayerData"},
        {"value", Base::JsonObject{{"PlayerData", Base::WriteJson(LargeSave())}, {"DeviceIdentifier", "device"}}}};
    const std::string text = request.ToString();
    const double times = AgainstFloor(
        state, [&] { return Base::Json::Parse(text); }, [&] { return Base::Json::ParseWithLongStrings(text); });
    state.counters["times"] = times;
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(ReadQuotedRecord)->Unit(benchmark::kMillisecond);

} // namespace
