#include "platform/common/Installation.h"
#include "playtest/Script.h"
#include "support/Budget.h"
#include "ui/badges/BadgeService.h"

#include <benchmark/benchmark.h>

namespace {

// Tops the features' own badges up with those of a busy week: timers, counters, red dots and locks.
void AddBadges(int count)
{
    for (int i = 0; i < count; ++i) {
        KGBadgeData data{.EventId = "Event" + std::to_string(i), .Title = "Event", .IconId = GameSprite::ArenaBadge};
        data.IsDynamic = true;
        data.ShouldDisplayTimer = i % 2 == 0;
        data.Location = i % 2 == 0 ? BadgeLocation::LobbyLeft : BadgeLocation::LobbyRight;
        data.Condition = KGCondition{KGConditionType::MinimumLevel, i % 3 == 0 ? 50 : 1};

        BadgeSlot slot;
        ServiceLocator::Get<BadgeService>().RegisterBadge(slot, data, [] {}, [] { return true; });
        slot.Value->AttachCounterPredicate([i] { return i; });
    }
}

// Everything up to the draw list, for a player who is just looking at the home screen.
void IdleHomeFrame(benchmark::State& state)
{
    Playtest::PlayedGame game;
    game.Start();
    Playtest::Script(game).Run("include common/home.inc", "bench", Platform::DefaultAssetsFolder() + "/../play");
    AddBadges(static_cast<int>(state.range(0)));

    Bench::PassTimes times;
    for (auto _ : state) {
        const auto pass = times.Measure();
        game.Step();
        benchmark::DoNotOptimize(&game.GetRuntime().Draw());
    }
    const std::string name =
        "idle home frame" + (state.range(0) ? fmt::format(", {} more badges", state.range(0)) : "");
    Bench::AtMost(state, name, times.Mean(), 0.3, "ms");
}
BENCHMARK(IdleHomeFrame)->ArgName("extraBadges")->Arg(0)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace
