/*
 * Builds one game from the seed, may first age its record with days of sensible play, then lets a
 * Monkey::Run loose on it while a Watchdog thread looks on. Run throws at the first broken rule,
 * which ends here as status 1, with the command for a replay and the last steps. A hang does not
 * come back to main: the watchdog ends the process itself, with status 3.
 */
#include "balancebot/Player.h"
#include "monkey/Monkey.h"
#include "platform/options/CommandLine.h"

#include <chrono>
#include <fmt/core.h>

namespace {

// Days of three visits, as a sensible player spends them, so that the monkey meets a record that grew in play.
void PlayDays(Playtest::PlayedGame& game, int days)
{
    BalanceBot::Player player(game);
    player.FirstStart();
    player.Visit(30 * 60);
    for (int day = 1; day <= days; ++day)
        for (int visit = 0; visit < 3; ++visit) {
            player.Return(visit == 0 ? 10 : 7, visit == 0);
            player.Visit(15 * 60);
        }
    const BalanceBot::Standing standing = player.Look();
    fmt::print("after {} days of play: stage {}, level {}, {} eggs\n", days, standing.wave, standing.level,
        standing.eggs);
}

} // namespace

int main(int argc, char** argv)
try {
    Monkey::MonkeyOptions options;
    Platform::CommandLine line(
        "Plays Egg Duels at random against a faulty backend, and checks that nothing breaks. See "
        "docs/playtest.md.",
        "monkey");
    line.Add("--seed", options.seed, "Of everything random").TypeName("N");
    line.Add("--taps", options.taps, "Taps and drags, in all").Positive();
    line.Add("--days", options.days, "Of sensible play first; 0 starts on a new device").Within(0, 60);
    line.Add("--watchdog", options.watchdogSeconds, "Real seconds without a step that count as a hang").Positive();
    line.Flag("--verbose", options.verbose, "Tell each step");
    if (const std::optional<int> status = line.Parse(argc, argv))
        return *status;

    const auto wallStart = std::chrono::steady_clock::now();
    Playtest::PlayedGame game({.seed = options.seed, .termsAccepted = false, .tutorials = true});
    game.platform.http.recordRequests = false;
    if (options.verbose)
        game.platform.console.echoFrom = Platform::Console::Level::Error;
    game.Start();
    if (options.days > 0)
        PlayDays(game, options.days);
    // Drops what was caught during the start and the days of play; otherwise the first check in
    // Run::Play would blame the monkey's first step for it.
    game.TakeFailures();

    Monkey::Run run(game, options);
    // Declared after run, and so destroyed before it: the thread reads run's log until the
    // destructor has joined it.
    const Monkey::Watchdog watchdog(run.Log(), run.Replay(), options.watchdogSeconds);
    // Needs a handler of its own, because run and its log are already destroyed when the handler
    // of main begins.
    try {
        run.Play();
        game.Quit();
        // Play checks after each act but not after its closing Settle, so this takes what that
        // left as well as what the quit caused.
        if (const auto failures = game.TakeFailures(); !failures.empty())
            throw std::runtime_error("the game caught a failure while quitting: " + failures.front());
    } catch (const std::exception& failure) {
        fmt::print(stderr, "monkey: {}\n  replay: {}\n  last steps:\n{}", failure.what(), run.Replay(),
            run.Log().Last());
        return 1;
    }
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    fmt::print("{}; {:.1f}s of real time\n", run.Summary(), wallSeconds);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "monkey: {}\n", failure.what());
    return 1;
}
