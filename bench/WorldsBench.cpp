/*
 * Plays the real game at sixty frames a second to measure two waits: from launch to the worlds
 * screen, and the longest frame while a world of 100,000 ranked players is taken in. Both
 * benchmarks step a game until a condition holds, and each step notes the processor time that the
 * main thread spent. The first builds a new game for every iteration; the second keeps one game
 * and swaps in large prepared answers for two of its requests.
 */
#include "app/Game.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "framework/startup/GameManager.h"
#include "platform/DrawList.h"
#include "player/liveops/LiveOpsService.h"
#include "player/worlds/WorldsService.h"
#include "playtest/PlayedGame.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Platform::HttpReply;

constexpr int RankedPlayers = 100'000;

// The game on a machine whose frames come at the real pace, so that workers and frames overlap as they do for a player.
class PacedGame {
public:
    PacedGame()
    {
        // The body runs after the members are built, so the runtime exists by the time StartGame
        // adds the game to it. Requests are not recorded.
        machine.platform.http.recordRequests = false;
        App::StartGame({.serverUrl = "http://backend.test"});
    }

    template <class Condition>
    void RunUntil(Condition done)
    {
        // Frames are due on a fixed grid of 16,667 microseconds. After a slow frame the sleep
        // returns at once and later frames catch up, so one delay doesn't push back all the rest.
        // At least one frame runs before the condition is asked.
        auto due = Clock::now();
        do {
            due += std::chrono::microseconds(16'667);
            // The step and the drawing are measured, and the sleep is not. Work on other threads
            // is left out too, so the figure is what the main thread itself had to do.
            const double before = ThreadMilliseconds();
            runtime.Step();
            benchmark::DoNotOptimize(runtime.Draw().commands.data());
            worstFrame = std::max(worstFrame, ThreadMilliseconds() - before);
            std::this_thread::sleep_until(due);
        } while (!done());
    }

    template <class T>
    T& Find(std::string_view name)
    {
        // The cast is to a reference, so a node of another type throws std::bad_cast instead of
        // giving null.
        return dynamic_cast<T&>(*runtime.Root().Find(name));
    }

    void ReachWorlds()
    {
        RunUntil([this] { return Find<Button>("enterWorldButton").IsActiveInHierarchy(); });
    }

    // Declared before the runtime, which is built from this machine's ports and is destroyed
    // before it.
    Playtest::PlayedGame machine;
    Runtime runtime{machine.platform.GetPorts()};
    double worstFrame = 0;

private:
    // Processor time, which what else the machine is doing cannot add to.
    static double ThreadMilliseconds()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    }
};

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void StartToWorldsScreen(benchmark::State& state)
{
    // The loading bar takes this long even when everything is ready, so the budget is charged only
    // for the time beyond it.
    constexpr double FastestBar =
        KGInfrastructure::GameManager::LoadingBarSeconds / KGInfrastructure::GameManager::SpeedWhenReady;
    double slowest = 0;
    for (auto _ : state) {
        // The clock starts before the game is built, so construction counts, while tearing the
        // game down at the end of the iteration does not. The budget judges the slowest of the
        // three iterations, not their mean.
        const auto start = Clock::now();
        PacedGame game;
        game.ReachWorlds();
        state.SetIterationTime(SecondsSince(start));
        slowest = std::max(slowest, SecondsSince(start));
    }
    Bench::AtMost(state, "worlds screen after the fastest loading bar", (slowest - FastestBar) * 1000, 500, "ms");
}
BENCHMARK(StartToWorldsScreen)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// One JSON object with a member for every player.
template <class Describe>
std::string PerPlayer(Describe describe)
{
    // Keys are the player's number as sixteen hexadecimal digits, so player 10 becomes
    // "000000000000000a". Every member but the first brings its own leading comma.
    std::string members;
    for (int player = 0; player < RankedPlayers; ++player)
        members += fmt::format(R"({}"{:016x}":{})", player ? "," : "", player, describe(player));
    return "{" + members + "}";
}

void RankACrowdedWorld(benchmark::State& state)
{
    PacedGame game;
    game.ReachWorlds();
    game.Find<Button>("enterWorldButton").Click();
    auto& liveOps = ServiceLocator::Get<LiveOpsService>();
    game.RunUntil([&liveOps] { return liveOps.IsAvailable(); });

    // Everyone else is a copy of the real summary of a new player.
    const Json own = Json::Parse(game.machine
            .Serve({.method = "POST",
                .url = "http://backend.test/app/request",
                .body = fmt::format(R"({{"key":"GetPlayersMetadata","value":{{"Server":{}}}}})",
                    ServiceLocator::Get<WorldsService>().Server)})
            .response->body);
    const std::string summary = own.At("data").AsObject().begin()->value.ToString();
    // Scores come in no sorted order and repeat: players 0, 1 and 2 get 0, 2916 and 829, and
    // player 5003 gets 0 again. About twenty players share each score, so ranking has ties to deal
    // with.
    const std::string scores = PerPlayer([](int player) { return player * 7919 % 5003; });
    const std::string everyone = R"({"data":)" + PerPlayer([&summary](int) { return summary; }) + "}";

    // The answers are made ready between frames, as a network would have them.
    std::map<std::string, std::string> answers;
    // Extracting removes the answer, so each prepared text is served once and is moved instead of
    // copied. Any other request goes to the machine's usual backend.
    game.machine.platform.http.handler = [&](const Platform::HttpRequest& request) {
        const auto body = Json::TryParse(request.body);
        auto answer = answers.extract(body && body->Contains("key") ? body->At("key").AsString() : "");
        return answer ? HttpReply::Ok(std::move(answer.mapped())) : game.machine.Serve(request);
    };

    // Forgets the frames of loading and entering the world, so that the figure covers only the
    // loop.
    game.worstFrame = 0;
    for (auto _ : state) {
        // The stranger has the summaries fetched anew every time.
        answers["GetLiveOpsData"] =
            fmt::format(R"({{"Leaderboard":{0},"Arena":{0},"WorldBoss":{{"stranger":1}}}})", scores);
        answers["GetPlayersMetadata"] = everyone;
        liveOps.Fetch();
        game.RunUntil([&liveOps] { return liveOps.IsAvailable(); });
    }
    state.counters["worst_frame_ms"] = game.worstFrame;
    Bench::AtMost(state, "worst main-thread frame with 100,000 ranked players", game.worstFrame, 16, "ms");
}
BENCHMARK(RankACrowdedWorld)->UseRealTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
