#include "balancebot/Player.h"
#include "platform/options/CommandLine.h"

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

// What the pace must give a new player, as far as the days played show it.
struct Targets {
    struct HalfHour {
        double firstWinSeconds = -1;
        int eggs = 0;
        int features = 0;
        int energyWaits = 0;
    } halfHour;
    std::vector<int> daysWithoutWave;

    std::vector<std::string> Missed() const
    {
        std::vector<std::string> missed;
        if (halfHour.firstWinSeconds < 0)
            missed.push_back("the first duel won within 3 minutes: it was never won");
        else if (halfHour.firstWinSeconds > 180)
            missed.push_back(
                fmt::format("the first duel won within 3 minutes: it was won at {:.0f}s", halfHour.firstWinSeconds));
        if (halfHour.energyWaits > 0)
            missed.push_back(
                fmt::format("no wait on energy in the first half hour: it waited {} times", halfHour.energyWaits));
        if (halfHour.eggs < 3)
            missed.push_back(fmt::format("three eggs in the first half hour: it brought {}", halfHour.eggs));
        if (halfHour.features < 4)
            missed.push_back(fmt::format("four features in the first half hour: it brought {}", halfHour.features));
        for (const int day : daysWithoutWave)
            missed.push_back(fmt::format("a wave won every day: none was won on day {}", day));
        return missed;
    }
};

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
    Platform::CommandLine line(
        "Plays days of Egg Duels as a sensible player would, and prints the pace. See docs/balance.md.", "balance-bot");
    line.Add("--days", schedule.days, "How many days to play").Within(1, 60);
    line.Add("--visits", schedule.visits, "Visits a day").Within(1, 12);
    line.Add("--minutes", schedule.visitMinutes, "Playing time of a visit").Within(1.0, 120.0);
    line.Add("--seed", seed, "Of everything random").TypeName("N");
    line.Flag("--verbose", verbose, "Tell each step");
    if (const std::optional<int> status = line.Parse(argc, argv))
        return *status;

    const auto wallStart = std::chrono::steady_clock::now();
    Playtest::PlayedGame game({.seed = seed, .termsAccepted = false, .tutorials = true});
    game.platform.http.recordRequests = false;
    game.platform.console.echoFrom = Platform::Console::Level::Error;
    game.Start();

    BalanceBot::Player player(game);
    player.verbose = verbose;
    player.FirstStart();

    // The first half hour on its own, then day by day.
    fmt::print("{:>3} {:>8} {:>5} {:>9} {:>9} {:>7} {:>6} {:>4} {:>6} {:>5} {:>5} {:>5} {:>6} {:>5} {:>6}  {}\n", "day",
        "stage", "level", "gold", "next", "gems", "energy", "eggs", "shards", "won", "lost", "farms", "waits", "walls",
        "skills", "features unlocked that day");
    Targets targets;
    std::size_t featuresBefore = 0;
    int stageBefore = 0;
    for (int day = 1; day <= schedule.days; ++day) {
        for (int visit = 0; visit < schedule.visits; ++visit) {
            if (day > 1 || visit > 0)
                player.Return(HoursAway(visit, schedule.visits), visit == 0);
            const bool first = day == 1 && visit == 0;
            player.Visit(60 * (first ? schedule.firstVisitMinutes : schedule.visitMinutes));
            if (first) {
                const BalanceBot::Standing standing = player.Look();
                targets.halfHour = {player.firstWinSeconds, standing.eggs, int(standing.features.size()),
                    player.GetTally().energyWaits};
                fmt::print(
                    "first half hour: first win at {:.0f}s, stage {}, level {}, {} eggs, {} features, {} skills, "
                    "{} energy waits\n",
                    player.firstWinSeconds, standing.wave, standing.level, standing.eggs, standing.features.size(),
                    standing.skills.size(), player.GetTally().energyWaits);
            }
        }
        const BalanceBot::Standing standing = player.Look();
        const BalanceBot::Tally& tally = player.GetTally();
        const std::vector<std::string> newFeatures(standing.features.begin() +
                std::ptrdiff_t(std::min(featuresBefore, standing.features.size())),
            standing.features.end());
        featuresBefore = standing.features.size();
        if (standing.stage <= stageBefore)
            targets.daysWithoutWave.push_back(day);
        stageBefore = standing.stage;
        fmt::print("{:>3} {:>8} {:>5} {:>9.0f} {:>9.0f} {:>7.0f} {:>6.0f} {:>4} {:>6} {:>5} {:>5} {:>5} {:>6} {:>5} "
                   "{:>6}  {}\n",
            day, standing.wave, standing.level, standing.gold, standing.nextUpgrade, standing.gems, standing.energy,
            standing.eggs, standing.shards, tally.duelsWon, tally.duelsLost, tally.farms, tally.energyWaits,
            tally.walls, standing.skills.size(), Joined(newFeatures));
        std::fflush(stdout);
    }
    game.Quit();
    const auto failures = game.TakeFailures();
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    fmt::print("{} stuck moments, {} caught failures, {:.1f}s of real time\n", player.GetTally().stuck, failures.size(),
        wallSeconds);
    for (const std::string& failure : failures)
        fmt::print(stderr, "balance-bot: the game caught: {}\n", failure);
    const std::vector<std::string> missed = targets.Missed();
    for (const std::string& target : missed)
        fmt::print(stderr, "balance-bot: missed: {}\n", target);
    return failures.empty() && missed.empty() && player.GetTally().stuck == 0 ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "balance-bot: {}\n", failure.what());
    return 1;
}
