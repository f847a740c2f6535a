/*
 * Plays the game through a Player for a number of simulated days, prints how fast that player
 * advances, and judges the pace against fixed targets. main starts the game, then alternates
 * absences and visits. After a visit it reads a Standing and the Player's running Tally, and after
 * each day it prints one table row. What the targets need is gathered in Targets along the way,
 * and the tally's lists are copied in after the last day. Targets::Missed then turns them into
 * messages, which decide the exit code together with caught failures and stuck moments.
 */
#include "balancebot/Player.h"
#include "platform/options/CommandLine.h"

#include "duels/DuelUtils.h"
#include "framework/services/ServiceLocator.h"
#include "items/eggs/CollectionService.h"

#include <algorithm>
#include <chrono>
#include <fmt/core.h>

namespace {

// With the defaults the first day plays 30 + 15 + 15 = 60 minutes and later days 45. The --minutes
// option changes visitMinutes only; the first sitting keeps its 30 minutes.
struct Schedule {
    int days = 14;
    int visits = 3;
    double firstVisitMinutes = 30; // A new player's first sitting.
    double visitMinutes = 15;
};

// Hours away before each visit of a day, spread over the waking hours, and the night before the first one.
double HoursAway(int visit, int visits)
{
    // The gaps of a day add up to 24 hours. Three visits give 24 - 14 = 10 hours before the first
    // and 14 / 2 = 7 before each other one; a single visit gives 24.
    if (visit == 0)
        return 24.0 - 14.0 * (visits - 1) / std::max(visits - 1, 1);
    // The max keeps the divisor at 1 or more, should this be reached with one visit a day.
    return 14.0 / std::max(visits - 1, 1);
}

// Seconds of play as Player::Played counts them, so the hours between visits are not in them.
constexpr double HalfAnHour = 1800;
constexpr double FirstHour = 3600;
// Holding gold for exactly 10 upgrades still passes; 11 is a miss.
constexpr int MostUpgradesLeftUnbought = 10;
constexpr int ScreensBoard = 8; // Enemies on the board of the game's pictures, at about an hour in.

// Takes its own copy because it sorts. The values 10, 30, 20, 50 have their middle at index 2 once
// sorted, so the result is (20 + 30) / 2 = 25.
double Median(std::vector<double> values)
{
    // Also keeps the lines below from indexing an empty vector. Callers see 0 for "no duels",
    // which is not a real duration.
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// These are seconds on the duel's own clock, not the play time that passed around it.
std::vector<double> DuelSeconds(const std::vector<BalanceBot::DuelRecord>& duels)
{
    std::vector<double> seconds;
    for (const BalanceBot::DuelRecord& duel : duels)
        seconds.push_back(duel.seconds);
    return seconds;
}

// The range is half open, so a duel at exactly 1800 s falls outside the first half hour. What
// counts is the moment the duel was started: one begun at 1790 s belongs to the half hour even if
// it ends after it.
std::vector<BalanceBot::DuelRecord> PlayedBetween(const std::vector<BalanceBot::DuelRecord>& duels, double from,
    double to)
{
    std::vector<BalanceBot::DuelRecord> within;
    std::ranges::copy_if(duels, std::back_inserter(within),
        [&](const BalanceBot::DuelRecord& duel) { return duel.played >= from && duel.played < to; });
    return within;
}

// A percentage from 0 to 100. No duels also gives 0, so read it next to the number of duels.
double WinRate(const std::vector<BalanceBot::DuelRecord>& duels)
{
    if (duels.empty())
        return 0;
    return 100.0 * double(std::ranges::count_if(duels, &BalanceBot::DuelRecord::won)) / double(duels.size());
}

// The enemy boards that the stages bring, as the duels generate them.
struct Boards {
    int eggsOfFirstTen = 0; // Different eggs over the first ten stages.
    int typesOfFirstTen = 0; // Their elements.
    int eggsAtAnHour = 0; // On the board of the stage reached after an hour.
    int mythicFrom = 0; // The first stage with a Mythic egg, 0 for none.
    int exoticFrom = 0;

    // Needs the collection service in the ServiceLocator; main calls it before game.Quit().
    static Boards Measure(int stageAtAnHour)
    {
        const auto& catalogue = ServiceLocator::Get<Eggs::CollectionService>().Configuration;
        // Flattens a stage's board into egg ids. Negative ids are left out, and an egg that stands
        // on the board twice is listed twice.
        const auto eggsOn = [](int stage) {
            std::vector<int> ids;
            for (const auto& row : Duels::DuelUtils::CreateBoard(stage, std::nullopt))
                std::ranges::copy_if(row, std::back_inserter(ids), [](int id) { return id >= 0; });
            return ids;
        };
        Boards boards;
        std::set<int> eggs;
        std::set<Eggs::EggType> types;
        // The sets carry over from stage to stage, so an egg that returns in a later stage counts
        // once.
        for (int stage = 1; stage <= 10; ++stage)
            for (const int id : eggsOn(stage)) {

                eggs.insert(id);
                types.insert(catalogue.gameEggsByIdMap.At(id).Type);
            }
        boards.eggsOfFirstTen = int(eggs.size());
        boards.typesOfFirstTen = int(types.size());
        // Counts places taken, duplicates included, unlike the two counts above. A stage of 0,
        // which Player::Look gives when it finds no progress, is measured as stage 1.
        boards.eggsAtAnHour = int(eggsOn(std::max(stageAtAnHour, 1)).size());
        // Stops as soon as both rarities have turned up. If one does not come by stage 2000, its
        // field stays 0 and Missed reports it.
        for (int stage = 1; stage <= 2000 && (!boards.mythicFrom || !boards.exoticFrom); ++stage) {
            const auto counts = Duels::DuelUtils::GetTotalEggsByRarityAlgo(stage);
            if (!boards.mythicFrom && counts[std::size_t(Items::Rarity::Mythic)] > 0)
                boards.mythicFrom = stage;
            if (!boards.exoticFrom && counts[std::size_t(Items::Rarity::Exotic)] > 0)
                boards.exoticFrom = stage;
        }
        return boards;
    }
};

// What the pace must give a new player, as far as the days played show it.
struct Targets {
    // A snapshot that main takes when the first visit ends. A first win in a later visit does not
    // reach it, so firstWinSeconds stays at -1 and counts as never won.
    struct HalfHour {
        double firstWinSeconds = -1;
        int eggs = 0;
        int features = 0;
        int energyWaits = 0;
    } halfHour;
    std::optional<int> eggsAfterDay1;
    std::vector<BalanceBot::DuelRecord> duels;
    std::vector<BalanceBot::VisitEnd> visitEnds;
    std::optional<Boards> boards;
    double played = 0;
    int days = 0;
    std::vector<int> daysWithoutWave;

    // Each message names the target first and then what was found. An empty list means that no
    // check failed, not that each one ran: the board checks, for instance, need boards to be set.
    std::vector<std::string> Missed() const
    {
        std::vector<std::string> missed;
        if (halfHour.firstWinSeconds < 0)
            missed.push_back("the first duel won within 3 minutes: it was never won");
        else if (halfHour.firstWinSeconds > 180)
            missed.push_back(
                fmt::format("the first duel won within 3 minutes: it was won at {:.0f}s", halfHour.firstWinSeconds));
        // Player::Visit stops fighting at its first lack of energy, so one visit adds at most 1
        // here.
        if (halfHour.energyWaits > 0)
            missed.push_back(
                fmt::format("no wait on energy in the first half hour: it waited {} times", halfHour.energyWaits));
        if (halfHour.eggs < 3)
            missed.push_back(fmt::format("three eggs in the first half hour: it brought {}", halfHour.eggs));
        if (halfHour.features < 4)
            missed.push_back(fmt::format("four features in the first half hour: it brought {}", halfHour.features));
        if (eggsAfterDay1 && *eggsAfterDay1 < 5)
            missed.push_back(fmt::format("five eggs by the end of the first day: it brought {}", *eggsAfterDay1));
        MissedContest(missed);
        // The count is the largest one seen whenever the visit came to spend in the workshop,
        // taken before the spending. Each visit over the limit gets its own message.
        for (const BalanceBot::VisitEnd& end : visitEnds)
            if (end.upgradesGoldBuys > MostUpgradesLeftUnbought)
                missed.push_back(fmt::format("gold in hand that buys at most {} upgrades: in the visit that ended at "
                                             "{:.0f}s played, it bought {}",
                    MostUpgradesLeftUnbought, end.played, end.upgradesGoldBuys));
        // A run of one day may be too short for the first hour and is let off; a longer run that
        // still has no boards is a miss.
        if (!boards && days > 1)
            missed.push_back(fmt::format("an hour played to judge the first hour by: {:.0f} minutes", played / 60));
        if (boards) {
            if (boards->eggsOfFirstTen < 6 || boards->typesOfFirstTen < 3)
                missed.push_back(fmt::format("six eggs of three elements in the first ten stages: {} eggs of {}",
                    boards->eggsOfFirstTen, boards->typesOfFirstTen));
            // One enemy fewer than on the pictures is accepted, so 7 passes and 6 does not.
            if (boards->eggsAtAnHour < ScreensBoard - 1)
                missed.push_back(fmt::format("an enemy board of about {} after an hour: it held {}", ScreensBoard,
                    boards->eggsAtAnHour));
            if (!boards->mythicFrom || !boards->exoticFrom)
                missed.push_back("Mythic and Exotic enemies at some stage: they never came");
        }
        for (const int day : daysWithoutWave)
            missed.push_back(fmt::format("a wave won every day: none was won on day {}", day));
        return missed;
    }

    // Stage duels that last, a loss in the first half hour, and an hour that ends at a wall that the team gets past.
    void MissedContest(std::vector<std::string>& missed) const
    {
        const auto firstHour = PlayedBetween(duels, 0, FirstHour);
        // Without this return, the median of no duels would be 0 and be reported as too short.
        if (firstHour.empty())
            return;
        const double median = Median(DuelSeconds(firstHour));
        // Both limits pass: 20 s and 90 s are within the target.
        if (median < 20 || median > 90)
            missed.push_back(fmt::format("first hour's duels of 20 to 90 s at the median: {:.0f}s", median));
        const auto halfHour = PlayedBetween(duels, 0, HalfAnHour);
        // all_of is true for an empty range, so a half hour without duels is reported here too.
        if (std::ranges::all_of(halfHour, &BalanceBot::DuelRecord::won))
            missed.push_back("a duel lost in the first half hour: none was");
        // The wall can only be judged once the hour is nearly full. The minute of slack matches
        // the one in main that decides when the first hour is told.
        if (played < FirstHour - 60)
            return;
        // A duel lost in the hour's last quarter, at a stage that the team wins within the next hour of play.
        const auto lastQuarter = PlayedBetween(duels, FirstHour * 3 / 4, FirstHour);
        // Takes the earliest loss between 2700 s and 3600 s of play; later losses in that quarter
        // are not looked at.
        const auto wall = std::ranges::find_if(lastQuarter, [](const auto& duel) { return !duel.won; });
        if (wall == lastQuarter.end()) {
            missed.push_back("the first hour ending at a wall: no duel was lost in its last quarter");
            return;
        }
        // Searches the duels up to the end of the run, so a win at that stage long after the loss
        // counts as well.
        const bool wonLater = std::ranges::any_of(duels, [&](const BalanceBot::DuelRecord& duel) {
            return duel.stage == wall->stage && duel.won && duel.played > wall->played;
        });
        // Judged only from 7200 s of play on, so that a shorter run is not blamed for a wall it
        // had no time to pass.
        if (played >= 2 * FirstHour && !wonLater)
            missed.push_back(fmt::format("a wall after the first hour that the team gets past: stage {} was never won",
                wall->stage));
    }
};

// The names "a" and "b" give "a, b". An empty list gives a dash, so the last column of the table
// is never blank.
std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "-" : text;
}

} // namespace

// The try block is the whole function body, so an exception from setup, play or reporting ends in
// the handler at the bottom and exit code 1.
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
    // A status here means that the program ends before any game is started.
    if (const std::optional<int> status = line.Parse(argc, argv))
        return *status;

    // Real time, for the last summary line only. The pace is measured on the game's platform
    // clock, which Player::Return moves ahead by hours at once.
    const auto wallStart = std::chrono::steady_clock::now();
    // Declared before the player, which works on it throughout, so it is also destroyed after it.
    // The terms are left unaccepted because FirstStart taps through them as a new player does.
    Playtest::PlayedGame game({.seed = seed, .termsAccepted = false, .tutorials = true});
    game.platform.http.recordRequests = false;
    game.platform.console.echoFrom = Platform::Console::Level::Error;
    game.Start();

    BalanceBot::Player player(game);
    player.verbose = verbose;
    player.FirstStart();

    // The first half hour on its own, the first hour, then day by day. A day's win rate and median are of its stage
    // duels; "buys" is the most upgrades that the gold left at one of its visits' ends would have paid for.
    fmt::print("{:>3} {:>8} {:>5} {:>9} {:>9} {:>4} {:>7} {:>6} {:>4} {:>6} {:>5} {:>5} {:>5} {:>6} {:>6} {:>5} "
               "{:>6}  {}\n",
        "day", "stage", "level", "gold", "next", "buys", "gems", "energy", "eggs", "shards", "won", "lost", "win%",
        "duel s", "farms", "walls", "skills", "features unlocked that day");
    Targets targets;
    // These hold where the previous day ended. The tally and the feature list only describe the
    // run so far, so a day's share is what lies beyond these marks.
    std::size_t featuresBefore = 0;
    std::size_t duelsBefore = 0;
    std::size_t visitsBefore = 0;
    int stageBefore = 0;
    bool hourTold = false;
    for (int day = 1; day <= schedule.days; ++day) {
        for (int visit = 0; visit < schedule.visits; ++visit) {
            // The very first visit follows FirstStart directly. A day's first visit quits and
            // restarts the game; the later ones only pause and resume it.
            if (day > 1 || visit > 0)
                player.Return(HoursAway(visit, schedule.visits), visit == 0);
            const bool first = day == 1 && visit == 0;
            player.Visit(60 * (first ? schedule.firstVisitMinutes : schedule.visitMinutes));
            const BalanceBot::Standing standing = player.Look();
            const auto& duels = player.GetTally().duels;
            if (first) {
                targets.halfHour = {player.firstWinSeconds, standing.eggs, int(standing.features.size()),
                    player.GetTally().energyWaits};
                const auto played = PlayedBetween(duels, 0, HalfAnHour);
                fmt::print("first half hour: first win at {:.0f}s, stage {}, level {}, {} eggs, {} features, {} "
                           "skills, {} energy waits, {:.0f}% won of {} duels, {:.0f}s a duel at the median\n",
                    player.firstWinSeconds, standing.wave, standing.level, standing.eggs, standing.features.size(),
                    standing.skills.size(), player.GetTally().energyWaits, WinRate(played), played.size(),
                    Median(DuelSeconds(played)));
            }
            // Checked at the end of visits, with a minute of slack, so 3540 s is enough. The
            // standing is the one at that visit's end: with 120-minute visits it is read at about
            // 150 minutes, while the duels are still cut at 3600 s.
            if (!hourTold && player.Played() >= FirstHour - 60) {
                hourTold = true;
                const auto played = PlayedBetween(duels, 0, FirstHour);
                targets.boards = Boards::Measure(standing.stage);
                fmt::print("first hour: stage {}, level {}, {} eggs, {:.0f}% won of {} duels, {:.0f}s a duel at the "
                           "median, {} enemies on the board; the first ten stages bring {} eggs of {} elements; "
                           "Mythic enemies from stage {}, Exotic from {}\n",
                    standing.wave, standing.level, standing.eggs, WinRate(played), played.size(),
                    Median(DuelSeconds(played)), targets.boards->eggsAtAnHour, targets.boards->eggsOfFirstTen,
                    targets.boards->typesOfFirstTen, targets.boards->mythicFrom, targets.boards->exoticFrom);
            }
        }
        const BalanceBot::Standing standing = player.Look();
        const BalanceBot::Tally& tally = player.GetTally();
        if (day == 1)
            targets.eggsAfterDay1 = standing.eggs;
        // Relies on new features being added at the end of the list: with 4 before and 6 now, the
        // last two are new. The min keeps the start within the list if it ever got shorter.
        const std::vector<std::string> newFeatures(standing.features.begin() +
                std::ptrdiff_t(std::min(featuresBefore, standing.features.size())),
            standing.features.end());
        featuresBefore = standing.features.size();
        // Progress has to be higher than at the end of the day before; the first day is compared
        // with 0.
        if (standing.stage <= stageBefore)
            targets.daysWithoutWave.push_back(day);
        stageBefore = standing.stage;
        const std::vector<BalanceBot::DuelRecord> today(tally.duels.begin() + std::ptrdiff_t(duelsBefore),
            tally.duels.end());
        duelsBefore = tally.duels.size();
        int buys = 0;
        for (std::size_t end = visitsBefore; end < tally.visitEnds.size(); ++end)
            buys = std::max(buys, tally.visitEnds[end].upgradesGoldBuys);
        visitsBefore = tally.visitEnds.size();
        // The columns mix two spans: won, lost, farms and walls are totals since the start, while
        // win%, duel s and buys are of this day alone.
        fmt::print("{:>3} {:>8} {:>5} {:>9.0f} {:>9.0f} {:>4} {:>7.0f} {:>6.0f} {:>4} {:>6} {:>5} {:>5} {:>5.0f} "
                   "{:>6.0f} {:>6} {:>5} {:>6}  {}\n",
            day, standing.wave, standing.level, standing.gold, standing.nextUpgrade, buys, standing.gems,
            standing.energy, standing.eggs, standing.shards, tally.duelsWon, tally.duelsLost, WinRate(today),
            Median(DuelSeconds(today)), tally.farms, tally.walls, standing.skills.size(), Joined(newFeatures));
        // Shows each row as its day ends, even where stdout is buffered, as into a pipe.
        std::fflush(stdout);
    }
    targets.duels = player.GetTally().duels;
    targets.visitEnds = player.GetTally().visitEnds;
    targets.played = player.Played();
    targets.days = schedule.days;
    game.Quit();
    // Taken after Quit, so that a failure recorded while the game closes is in the list too.
    const auto failures = game.TakeFailures();
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    fmt::print("{} stuck moments, {} caught failures, {:.1f}s of real time\n", player.GetTally().stuck, failures.size(),
        wallSeconds);
    for (const std::string& failure : failures)
        fmt::print(stderr, "balance-bot: the game caught: {}\n", failure);
    const std::vector<std::string> missed = targets.Missed();
    for (const std::string& target : missed)
        fmt::print(stderr, "balance-bot: missed: {}\n", target);
    // Success needs all three: no caught failure, no missed target and no stuck moment. One stuck
    // moment is enough for exit code 1, though stderr gets no line about it.
    return failures.empty() && missed.empty() && player.GetTally().stuck == 0 ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "balance-bot: {}\n", failure.what());
    return 1;
}
