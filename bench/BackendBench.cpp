#include "backend/HttpHost.h"
#include "backend/TestServer.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>

namespace {

using namespace Backend;
using Base::Json;

constexpr std::size_t RecordSize = 100'000;

// A new player with a bag full enough to make the record as large as a veteran's.
Json LargeRecord(TestServer& backend, int client)
{
    Json record = backend.Load(backend.Join("client " + std::to_string(client)));
    const Json item = Json::Parse(R"({"id": 1042, "type": "Weapon", "level": 17, "bonus": 12.75, "locked": false})");
    record["EquipmentsNamespace"]["InventoryEquipments"] = Base::JsonArray(RecordSize / item.ToString().size(), item);
    return record;
}

// Saves a second from all the clients of a run, from the start to the last one's end. The clients start together,
// and each counts as it finishes and reports what it counted, in turn: the last to report has the whole tally.
class Tally {
public:
    // At the first pass, where the threads wait for each other.
    void Start(const benchmark::State& state)
    {
        if (state.thread_index() == 0) {
            _saves = 0;
            _start = Bench::PassTimes::Clock::now();
        }
    }

    void Add(const benchmark::State& state, const std::function<void(double)>& report)
    {
        const std::scoped_lock lock(_counting);
        _saves += state.iterations();
        const std::chrono::duration<double> spent = Bench::PassTimes::Clock::now() - _start;
        report(double(_saves) / spent.count());
    }

private:
    std::mutex _counting;
    std::int64_t _saves = 0;
    Bench::PassTimes::Clock::time_point _start;
};

// The disk that other programs share speeds up and slows down from one second to the next, so the two writers take
// turns: each pair is the floor and then the backend, and the figure is the middle one of the pairs' ratios.
constexpr int Pairs = 3;

// What SQLite alone does with the same records on this disk, in the same run: one save a transaction, each client
// on a connection of its own, with the settings of the server's database. By pair.
std::array<double, Pairs> bareSavesPerSecond{};
std::array<double, Pairs> ratios{};

void Check(sqlite3* connection, int result)
{
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(connection));
}

void BareSqliteSaves(benchmark::State& state)
{
    static const std::string path = [] {
        const std::string file = EGG_ASSETS_DIR "/../bare-saves.sqlite";
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file + suffix);
        return file;
    }();
    static TestServer backend(EGG_ASSETS_DIR "/..");
    std::vector<std::string> records;
    {
        static std::mutex making;
        const std::scoped_lock lock(making);
        Json record = LargeRecord(backend, 100 + state.thread_index());
        for (const int level : {9, 10}) {
            record["LevelNamespace"]["Level"] = level;
            records.push_back(record.ToString());
        }
    }

    sqlite3* connection = nullptr;
    Check(connection, sqlite3_open(path.c_str(), &connection));
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(connection, sqlite3_close_v2);
    sqlite3_busy_timeout(connection, 10'000);
    Check(connection,
        sqlite3_exec(connection,
            "PRAGMA page_size = 16384; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
            "PRAGMA temp_store = MEMORY;"
            "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, record TEXT NOT NULL)",
            nullptr, nullptr, nullptr));
    sqlite3_stmt* upsert = nullptr;
    Check(connection,
        sqlite3_prepare_v2(connection,
            "INSERT INTO players (id, record) VALUES (?, ?) "
            "ON CONFLICT (id) DO UPDATE SET record = excluded.record",
            -1, &upsert, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(upsert, sqlite3_finalize);

    static Tally tally;
    std::size_t turn = 0;
    for (auto _ : state) {
        if (turn == 0)
            tally.Start(state);
        const std::string& record = records[++turn % records.size()];
        Check(connection, sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
        sqlite3_bind_int(upsert, 1, state.thread_index());
        sqlite3_bind_text64(upsert, 2, record.data(), record.size(), SQLITE_STATIC, SQLITE_UTF8);
        Check(connection, sqlite3_step(upsert));
        sqlite3_reset(upsert);
        Check(connection, sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr));
    }
    state.SetItemsProcessed(state.iterations());
    tally.Add(state, [&](double savesPerSecond) { bareSavesPerSecond.at(state.range(0)) = savesPerSecond; });
}

// Over HTTP, each on disk before it is answered.
void DurableSaves(benchmark::State& state)
{
    // In the build folder, because the temporary folder may be held in memory.
    static TestServer backend(EGG_ASSETS_DIR "/..");
    static const HttpHost host(*backend.server);

    // SQLite does not write a page that has not changed, so two records that differ throughout take turns.
    Json record = LargeRecord(backend, state.thread_index());
    std::vector<std::string> bodies;
    for (const int level : {9, 10}) {
        record["LevelNamespace"]["Level"] = level;
        bodies.push_back(TestServer::Envelope("SavePlayerData", {{"PlayerData", record.ToString()}}));
    }

    httplib::Client client(host.Url());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    static Tally tally;
    std::size_t turn = 0;
    for (auto _ : state) {
        if (turn == 0)
            tally.Start(state);
        const auto answer = client.Post("/app/request", bodies[++turn % bodies.size()], "application/json");
        if (!answer || answer->status != 200 || answer->body.starts_with("Failed")) {
            state.SkipWithError("A save was not accepted.");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    tally.Add(state, [&](double savesPerSecond) {
        const double bare = bareSavesPerSecond.at(state.range(0));
        ratios.at(state.range(0)) = bare > 0 ? savesPerSecond / bare : 0;
        // The pairs not yet run count for nothing, so that a run of only some of them still gives a figure.
        std::vector<double> run;
        std::ranges::copy_if(ratios, std::back_inserter(run), [](double ratio) { return ratio > 0; });
        std::ranges::sort(run);
        const double middle = run.empty() ? 0 : run[run.size() / 2];
        Bench::AtLeast(state, "durable saves of 100 KB from 8 clients, against SQLite alone saving one a transaction",
            middle, 1.5, "times");
    });
}

void Register(const char* name, void (*function)(benchmark::State&), int pair)
{
    benchmark::RegisterBenchmark(name, function)
        ->Arg(pair)
        ->Threads(8)
        ->UseRealTime()
        ->MinTime(2)
        ->Unit(benchmark::kMillisecond);
}

const bool registered = [] {
    for (int pair = 0; pair < Pairs; ++pair) {
        Register("BareSqliteSaves", BareSqliteSaves, pair);
        Register("DurableSaves", DurableSaves, pair);
    }
    return true;
}();

} // namespace
