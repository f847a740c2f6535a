#include "backend/HttpHost.h"
#include "backend/TestServer.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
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
    static std::atomic<std::int64_t> saves;
    if (state.thread_index() == 0)
        saves = 0;
    const auto start = Bench::PassTimes::Clock::now();
    std::size_t turn = 0;
    for (auto _ : state) {
        const auto answer = client.Post("/app/request", bodies[++turn % bodies.size()], "application/json");
        if (!answer || answer->status != 200 || answer->body.starts_with("Failed")) {
            state.SkipWithError("A save was not accepted.");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());

    // The clients finish together, and the last to count has the whole tally.
    static std::mutex counting;
    const std::scoped_lock lock(counting);
    saves += state.iterations();
    const std::chrono::duration<double> spent = Bench::PassTimes::Clock::now() - start;
    Bench::AtLeast(state, "durable saves of 100 KB from 8 clients", double(saves) / spent.count(), 500, "a second");
}

BENCHMARK(DurableSaves)->Threads(8)->UseRealTime()->MinTime(2)->Unit(benchmark::kMillisecond);

} // namespace
