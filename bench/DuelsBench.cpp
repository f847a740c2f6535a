#include "backend/Database.h"
#include "duels/DuelsService.h"
#include "duels/view/DuelBoardView.h"
#include "engine/Runtime.h"
#include "items/eggs/EggConfig.h"
#include "platform/common/Installation.h"
#include "playtest/Script.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

using Duels::DuelBoardView;
using Duels::DuelsService;

const std::string Scripts = Platform::DefaultAssetsFolder() + "/../play";

// A player at home to whom nothing is announced, whose eggs outlast any stage enemy.
void EnterHome(Playtest::PlayedGame& game)
{
    game.Start();
    Playtest::Script(game).Run(R"(include common/home.inc
        include common/seen-features.inc
        set /WorkshopNamespace/State {"Health": 600}
        set /EnergyNamespace/Energy 1000
        restart
        include common/home.inc)",
        "bench", Scripts);
}

DuelBoardView& Board(Playtest::PlayedGame& game, std::string_view name)
{
    return dynamic_cast<DuelBoardView&>(*game.GetRuntime().Root().Find(name));
}

// Everything up to the draw list, for a full duel: 40 eggs fighting and casting at the highest speed.
void FullDuelFrame(benchmark::State& state)
{
    Playtest::PlayedGame game;
    EnterHome(game);
    auto& duels = ServiceLocator::Get<DuelsService>();
    duels.Configuration.BattleDuration = 1'000'000;
    Playtest::Script(game).Run("set /DuelsNamespace/Progression/Progress 400\ntap enterButton\nuntil summonButton 10",
        "bench", Scripts);
    for (const char* name : {"enemyBoard", "playerBoard"}) {
        DuelBoardView& board = Board(game, name);
        for (int row = 0; row < DuelBoardView::Rows; ++row)
            for (int col = 0; col < DuelBoardView::Columns; ++col)
                if (!board.At(row, col).HasEgg()) {
                    // With their skills, which fire all through the measure.
                    const Eggs::EggInfo egg(1 + (row * DuelBoardView::Columns + col) % 20);
                    const Decimal charge = duels.Configuration.SkillChargeDuration(egg.Config().Skill, 0);
                    board.AutoSummon(egg, row, col, charge, 0);
                }
    }
    Playtest::Script(game).Run("tap startButtonFace\nuntil BoostersTab/\"Boosters\"\ntap changeBattleSpeedButton\n"
                               "tap changeBattleSpeedButton\nexpect battleSpeedText/\"x3\"",
        "bench", Scripts);

    Bench::PassTimes times;
    for (auto _ : state) {
        const auto pass = times.Measure();
        game.Step();
        benchmark::DoNotOptimize(&game.GetRuntime().Draw());
    }
    if (!duels.Duel() || !Board(game, "enemyBoard").IsFullBoard())
        state.SkipWithError("The boards did not stay full.");
    Bench::AtMost(state, "duel of 40 eggs casting at x3: median frame", times.Percentile(50), 1, "ms");
    Bench::AtMost(state, "duel of 40 eggs casting at x3: 99th percentile frame", times.Percentile(99), 2, "ms");
}
BENCHMARK(FullDuelFrame)->Unit(benchmark::kMillisecond);

// The game's resident memory in kilobytes. The backend in the process keeps its database in memory, and in it every
// analytics report that the duels send until it prunes them: that is the server's memory, not the game's.
double GameKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) - double(Backend::SqliteMemoryInUse()) / 1024;
    return 0;
}

// Duels entered and given up, one after another.
void ManyDuels(benchmark::State& state)
{
    Playtest::PlayedGame game;
    EnterHome(game);
    const auto duel = [&game] {
        Playtest::Script(game).Run(R"(tap enterButton
            until summonButton 10
            tap summonButton
            drag HolderItem0 playerBoard/Slot02
            tap startButtonFace
            wait 2
            tap pauseButton
            tap quitButton
            until RewardsReceivedPopUpView 5
            tap RewardsReceivedPopUpView/closeButton
            until enterButton 5)",
            "bench", Scripts);
        // The machine keeps every request, line and sound that it has seen, which is no memory of the game's.
        game.platform.http.requests.clear();
        game.platform.console.lines.clear();
        game.platform.audio.effects.clear();
    };
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i)
            duel();
        const double after20 = GameKilobytes();
        for (int i = 20; i < 200; ++i)
            duel();
        const double growth = (GameKilobytes() - after20) / after20 * 100;
        state.counters["growth_percent"] = growth;
        Bench::AtMost(state, "memory after 200 duels, beyond that after 20", growth, 5, "%");
    }
}
BENCHMARK(ManyDuels)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
