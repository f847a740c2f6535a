#include "engine/scene/Painter.h"
#include "engine/widgets/ScrollView.h"
#include "playtest/Script.h"
#include "social/leaderboard/view/LeaderboardPlayerTile.h"
#include "support/Budget.h"
#include "ui/kit/ReelScrollView.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace Leaderboard {
namespace {

// The world ranking on the screen, its list filled with as many made-up players as the benchmark asks for.
struct OpenRanking {
    explicit OpenRanking(int players)
    {
        game.Start();
        script.Run("include common/home.inc\nset /LevelNamespace/Level 18\ninclude common/seen-features.inc\nrestart\n"
                   "include common/return.inc\ntap LeaderboardBadge\n"
                   "until LeaderboardView/currentPlayerTile\nwait 1.5",
            "bench", Platform::DefaultAssetsFolder() + "/../play");
        list = dynamic_cast<kit::ReelScrollView*>(game.GetRuntime().Root().Find("leaderboard"));
        list->Reset();
        list->totalNumberItem = players;
        list->Setup(
            0, "Leaderboard", [](const std::string&, const std::string&) { return 1234; },
            [](const std::string&, int rank) { return "player" + std::to_string(rank); },
            [](const std::string&, int) { return std::optional<Items::ItemState>(); }, 3, GameSprite::ArenaTrophy);
        game.Step(2);
    }

    Playtest::PlayedGame game;
    Playtest::Script script{game};
    kit::ReelScrollView* list = nullptr;
};

// 100000 as "100,000".
std::string Grouped(int number)
{
    std::string digits = std::to_string(number);
    for (auto at = std::ptrdiff_t(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(digits.begin() + at, ',');
    return digits;
}

// Frame costs by the length of the ranking, in milliseconds.
std::map<int, double>& FrameCosts()
{
    static std::map<int, double> costs;
    return costs;
}

// One frame of a steady scroll, a third of a row at a time, from end to end: update, layout and the draw list. Its cost
// must not grow with the length of the ranking: a long one may cost a quarter more than a short one, which is noise.
void ScrollTheRanking(benchmark::State& state)
{
    OpenRanking ranking(int(state.range(0)));
    auto& scroll = dynamic_cast<ScrollView&>(*ranking.list->Find("scrollRect"));
    Node& root = ranking.game.GetRuntime().Root();
    Painter painter;
    std::size_t commands = 0;
    Bench::PassTimes times;
    for ([[maybe_unused]] auto frame : state) {
        const auto pass = times.Measure();
        scroll.SetOffset(std::fmod(scroll.Offset() + ranking.list->itemSize / 3, scroll.MaximumOffset() + 1));
        ranking.game.Step();
        commands = painter.Paint(root).commands.size();
        benchmark::DoNotOptimize(commands);
    }
    state.counters["rows"] = double(ranking.list->Rows().size());
    state.counters["drawn"] = double(commands);

    const int players = int(state.range(0));
    FrameCosts()[players] = times.Percentile(50);
    if (const auto shortest = FrameCosts().begin(); shortest->first < players)
        Bench::AtMost(state,
            fmt::format("scrolling a ranking of {}: frame, beside one of {}", Grouped(players), shortest->first),
            times.Percentile(50), shortest->second * 1.25, "ms");
}

BENCHMARK(ScrollTheRanking)->Arg(20)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Leaderboard
