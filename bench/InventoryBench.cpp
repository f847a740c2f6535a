/*
 * Measures the egg tab of the running game with a full collection, through scrolling and through
 * opening it again. FullInventory plays its way to the tab, and each benchmark builds its own, so
 * neither starts from the other's scroll position. Scrolling has a budget for its mean frame,
 * while reopening only reports its time.
 */
#include "engine/scene/Painter.h"
#include "engine/widgets/ScrollView.h"
#include "items/eggs/CollectionService.h"
#include "items/eggs/InventoryService.h"
#include "playtest/Script.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace Eggs {
namespace {

// The whole game on the egg tab, with every egg unlocked and starred.
struct FullInventory {
    FullInventory()
    {
        game.Start();
        script.Run("include common/home.inc", "bench", Platform::DefaultAssetsFolder() + "/../play");
        // The eggs are changed after the home screen is reached and before the tab is tapped, so
        // the tab opens on the full collection. The remainder spreads the stars from 1 to
        // MaxStars, never 0.
        for (auto& [id, egg] : ServiceLocator::Get<CollectionService>().Data().Eggs) {
            egg.State.Unlock(id);
            egg.State.stars = 1 + id % EggState::MaxStars;
        }
        script.Run("tap InventoryTab\nwait 1", "bench", "");
    }

    Playtest::PlayedGame game;
    Playtest::Script script{game};
};

// One frame: update, layout and the draw list, within the budget of any frame.
void ScrollTheFullInventory(benchmark::State& state)
{
    FullInventory inventory;
    Node& root = inventory.game.GetRuntime().Root();
    auto& list = dynamic_cast<ScrollView&>(*root.Find("eggList"));
    Painter painter;
    Bench::PassTimes times;
    for ([[maybe_unused]] auto frame : state) {
        const auto pass = times.Measure();
        // Moves on by 40 a frame and wraps at the end: with a maximum of 1000, an offset of 990
        // becomes 30. The list thus keeps moving however many passes are run.
        list.SetOffset(std::fmod(list.Offset() + 40, list.MaximumOffset()));
        inventory.game.Step();
        benchmark::DoNotOptimize(painter.Paint(root).commands.size());
    }
    Bench::AtMost(state, "scrolling the inventory of every egg: frame", times.Mean(), 1, "ms");
}

void RedrawTheFullInventory(benchmark::State& state)
{
    FullInventory inventory;
    for ([[maybe_unused]] auto opening : state) {
        ServiceLocator::Get<InventoryService>().OpenInventory();
        inventory.game.Step();
    }
}

BENCHMARK(ScrollTheFullInventory)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawTheFullInventory)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Eggs
