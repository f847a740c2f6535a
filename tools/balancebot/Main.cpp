#include "balancebot/Player.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <fmt/core.h>

namespace {

struct Schedule {
    int days = 14;
    int visits = 3;
    double firstVisitMinutes = 30; // A new player's first sitting.
    double visitMinutes = 15;
};

// Hours away before each visit of a day, spread over the waking hours, and the night before the first one.
double HoursAway(int visit, int visits)
{
    if (visit == 0)
        return 24.0 - 14.0 * (visits - 1) / std::max(visits - 1, 1);
    return 14.0 / std::max(visits - 1, 1);
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "-" : text;
}

} // namespace

int main(int argc, char** argv)
try {
    Schedule schedule;
    std::uint64_t seed = 1;
    bool verbose = false;
    CLI::App app("Plays days of Egg Duels as a sensible player would, and prints the pace. See docs/balance.md.",
        "balance-bot");
    app.add_option("--days", schedule.days, "How many days to play")->check(CLI::Range(1, 60));
    app.add_option("--visits", schedule.visits, "Visits a day")->check(CLI::Range(1, 12));
    app.add_option("--minutes", schedule.visitMinutes, "Playing time of a visit")->check(CLI::Range(1.0, 120.0));
    app.add_option("--seed", seed, "Of everything random")->type_name("N");
    app.add_flag("--verbose", verbose, "Tell each step");
    CLI11_PARSE(app, argc, argv);

    const auto wallStart = std::chrono::steady_clock::now();
    Playtest::PlayedGame game({.seed = seed, .termsAccepted = false, .tutorials = true});
    game.platform.http.recordRequests = false;
    game.platform.console.echoFrom = Platform::Console::Level::Error;
    game.Start();

    BalanceBot::Player player(game);
    player.verbose = verbose;
    player.FirstStart();

    // The first half hour on its own, then day by day.
    fmt::print("{:>3} {:>8} {:>5} {:>9} {:>7} {:>4} {:>6} {:>5} {:>5} {:>6} {:>5}  {}\n", "day", "stage", "level",
        "gold", "gems", "eggs", "shards", "won", "lost", "waits", "walls", "features unlocked that day");
    std::size_t featuresBefore = 0;
    for (int day = 1; day <= schedule.days; ++day) {
        for (int visit = 0; visit < schedule.visits; ++visit) {
            if (day > 1 || visit > 0)
                player.Return(HoursAway(visit, schedule.visits), visit == 0);
            const bool first = day == 1 && visit == 0;
            player.Visit(60 * (first ? schedule.firstVisitMinutes : schedule.visitMinutes));
            if (first) {
                const BalanceBot::Standing standing = player.Look();
                fmt::print("first half hour: first win at {:.0f}s, {} eggs, {} features, {} energy waits\n",
                    player.firstWinSeconds, standing.eggs, standing.features.size(), player.GetTally().energyWaits);
            }
        }
        const BalanceBot::Standing standing = player.Look();
        const BalanceBot::Tally& tally = player.GetTally();
        const std::vector<std::string> newFeatures(standing.features.begin() +
                std::ptrdiff_t(std::min(featuresBefore, standing.features.size())),
            standing.features.end());
        featuresBefore = standing.features.size();
        fmt::print("{:>3} {:>8} {:>5} {:>9.0f} {:>7.0f} {:>4} {:>6} {:>5} {:>5} {:>6} {:>5}  {}\n", day, standing.wave,
            standing.level, standing.gold, standing.gems, standing.eggs, standing.shards, tally.duelsWon,
            tally.duelsLost, tally.energyWaits, tally.walls, Joined(newFeatures));
        std::fflush(stdout);
    }
    game.Quit();
    const auto failures = game.TakeFailures();
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    fmt::print("{} stuck moments, {} caught failures, {:.1f}s of real time\n", player.GetTally().stuck, failures.size(),
        wallSeconds);
    for (const std::string& failure : failures)
        fmt::print(stderr, "balance-bot: the game caught: {}\n", failure);
    return failures.empty() && player.firstWinSeconds >= 0 && player.GetTally().stuck == 0 ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "balance-bot: {}\n", failure.what());
    return 1;
}
