// Kills the game with SIGKILL at random moments while it saves, and checks after each restart that no save that the
// backend acknowledged, or that the game kept in its offline buffer, is lost.
//
// The game runs as a child, with its backend in the same process and both keeping their files in one folder. The child
// earns one gold at a time and asks for a save after each, and says on its standard output what it was promised:
//
//     loaded 41           the record that it entered the world with
//     acknowledged 57     the backend has committed a save with this much gold
//     buffered 58         the offline buffer on the disk holds a save with this much
//     world 3             the world that it entered, which a report of a loss shows
//
// Gold only grows, so every record that a child loads must hold at least the most that any earlier one was promised.

#include "base/DateTime.h"
#include "base/Random.h"
#include "framework/services/ServiceLocator.h"
#include "items/ItemState.h"
#include "platform/options/CommandLine.h"
#include "player/PlayerSignals.h"
#include "player/record/CoreCurrencyNamespace.h"
#include "player/record/KGPlayer.h"
#include "player/saving/KGPlayerService.h"
#include "player/saving/OfflineBufferService.h"
#include "player/worlds/WorldsService.h"
#include "playtest/Hand.h"
#include "playtest/Sight.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace KGInfrastructure;

// The gold of the record in a save request's body, or none for another request.
std::optional<std::int64_t> GoldInSave(std::string_view body)
{
    const auto request = Json::TryParse(body);
    const Json* key = request && request->IsObject() ? request->Find("key") : nullptr;
    if (!key || !key->IsString() || key->AsString() != "SavePlayerData")
        return std::nullopt;
    const Json* record = request->FindPointer("/value/PlayerData");
    const auto player = record && record->IsString() ? Json::TryParse(record->AsString()) : std::nullopt;
    const Json* gold = player ? player->FindPointer("/CoreCurrencyNamespace/Gold") : nullptr;
    return gold && gold->IsNumber() ? std::optional(std::int64_t(gold->AsDouble())) : std::nullopt;
}

constexpr const char* MarkName = "kill-test-folder";

void Say(std::string_view what, std::int64_t gold)
{
    fmt::print("{} {}\n", what, gold);
    std::fflush(stdout);
}

KGPlayerService* Players()
{
    auto* players = ServiceLocator::Find<KGPlayerService>();
    return players && players->Player ? players : nullptr;
}

// The child: enters its world and earns and saves until it is killed.
int RunChild(const std::string& folder, std::uint64_t seed)
{
    Playtest::PlayOptions options{.seed = seed};
    options.platform.dataFolder = folder;
    options.platform.persistPreferences = true;
    options.platform.deviceId = "kill-test-device";
    options.platform.startUnixMilliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    Playtest::PlayedGame game(options);
    game.platform.http.recordRequests = false;
    game.platform.http.handler = [&game](const Platform::HttpRequest& request) {
        Platform::HttpReply reply = game.Serve(request);
        const auto gold = GoldInSave(request.body);
        if (gold && reply.response && reply.response->status == 200)
            Say("acknowledged", *gold);
        return reply;
    };
    game.Start();

    Playtest::Hand hand(game);
    if (!game.StepUntil([] { return !Playtest::FindVisible("enterWorldButton").empty(); }, 60))
        throw std::runtime_error("the worlds screen did not come");
    hand.Tap("enterWorldButton");
    if (!game.StepUntil([] { return Players() != nullptr; }, 60))
        throw std::runtime_error("the world's record did not load");
    Say("loaded", std::int64_t(Players()->Player->GetNamespace<CoreCurrencyNamespace>().Gold()));
    Say("world", ServiceLocator::Get<WorldsService>().Server); // Not checked: it tells a loss apart.

    Base::Random random(seed);
    std::optional<std::string> buffered;
    for (int earned = 0; earned < 1'000'000; ++earned) {
        if (Players()) {
            Items::ItemState::CreateItem(Items::ItemType::Gold, 1).Use();
            SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("kill_test");
        }
        game.Step(random.RangeInclusive(1, 30));
        if (auto* buffer = ServiceLocator::Find<OfflineBufferService>()) {
            auto now = buffer->GetDecryptedJson();
            if (now && now != buffered)
                if (const auto gold = GoldInSave(*now))
                    Say("buffered", *gold);
            buffered = std::move(now);
        }
    }
    return 0;
}

struct ChildRun {
    std::optional<std::int64_t> loaded;
    std::int64_t promised = -1;
    std::string output;
};

// Starts a child, kills it after that long (or lets it run until it has loaded), and reads what it said.
ChildRun RunAndKill(const std::string& self, const std::string& folder, std::uint64_t seed, double seconds)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        const std::string seedText = std::to_string(seed);
        execl(self.c_str(), self.c_str(), "--child", folder.c_str(), "--seed", seedText.c_str(), nullptr);
        _exit(127);
    }
    close(pipeEnds[1]);

    ChildRun run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    bool open = true;
    const auto readSome = [&](int milliseconds) {
        pollfd wait{.fd = pipeEnds[0], .events = POLLIN, .revents = 0};
        if (poll(&wait, 1, milliseconds) <= 0)
            return;
        char bytes[4096];
        const ssize_t count = read(pipeEnds[0], bytes, sizeof bytes);
        if (count <= 0)
            open = false;
        else
            run.output.append(bytes, std::size_t(count));
    };
    // Without a time, the child runs until it has loaded its record: the last check of all.
    while (open && std::chrono::steady_clock::now() < giveUp &&
        (seconds > 0 ? std::chrono::steady_clock::now() < deadline : run.output.find("loaded") == std::string::npos))
        readSome(5);
    kill(child, SIGKILL);
    while (open)
        readSome(1000);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status))
        throw std::runtime_error(
            fmt::format("the game ended by itself, with {}:\n{}", WEXITSTATUS(status), run.output));

    // Only whole lines count: the last may have been cut off by the kill.
    std::size_t start = 0;
    for (std::size_t end; (end = run.output.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = run.output.substr(start, end - start);
        const std::size_t space = line.find(' ');
        if (space == std::string::npos)
            continue;
        const std::string word = line.substr(0, space);
        const std::int64_t gold = std::stoll(line.substr(space + 1));
        if (word == "loaded")
            run.loaded = gold;
        else if (word == "acknowledged" || word == "buffered")
            run.promised = std::max(run.promised, gold);
    }
    return run;
}

// A folder of its own, with a mark that the children never touch: the game makes its folder again when it is gone,
// so a folder that something else has cleared away would otherwise look like a lost save.
std::filesystem::path MakeFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "egg-duels-kill-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error(fmt::format("no folder {}: {}", name, std::strerror(errno)));
    std::ofstream(std::filesystem::path(name) / MarkName) << "kill-test\n";
    return name;
}

void RequireFolder(const std::filesystem::path& folder)
{
    if (!std::filesystem::exists(folder / MarkName))
        throw std::runtime_error(
            fmt::format("the folder {} was cleared away from outside while the test ran", folder.string()));
}

int RunParent(const std::string& self, int kills, std::uint64_t seed)
{
    const std::filesystem::path folder = MakeFolder();
    Base::Random random(seed);
    std::int64_t promised = -1;
    int checked = 0;
    std::string earlier; // What the child before said, for the report of a loss.
    for (int kill = 0; kill <= kills; ++kill) {
        // Some kills come while the game starts and loads; most while it plays and saves.
        const double seconds = kill == kills ? 0 : random.Range(0.05f, 2.5f);
        RequireFolder(folder);
        const ChildRun run = RunAndKill(self, folder, seed + std::uint64_t(kill), seconds);
        RequireFolder(folder);
        if (run.loaded) {
            ++checked;
            if (*run.loaded < promised) {
                fmt::print(stderr, "kill-test: after kill {} the record holds {} gold, but {} was saved\n", kill,
                    *run.loaded, promised);
                fmt::print(stderr, "the child before said:\n{}\nthis one said:\n{}\n", earlier, run.output);
                return 1;
            }
        }
        promised = std::max(promised, run.promised);
        earlier = run.output;
    }
    std::filesystem::remove_all(folder);
    fmt::print("{} kills, {} restarts checked, {} gold saved and kept\n", kills, checked, promised);
    return 0;
}

} // namespace

int main(int argc, char** argv)
try {
    int kills = 100;
    std::uint64_t seed = 1;
    std::string childFolder;
    Platform::CommandLine line(
        "Kills the game at random moments and checks that no acknowledged or buffered save is lost", "kill-test");
    line.Add("--kills", kills, "How many times").Positive();
    line.Add("--seed", seed, "Of the moments").TypeName("N");
    line.Add("--child", childFolder, "Play as the game that is killed, with its files here").TypeName("DIR");
    if (const std::optional<int> status = line.Parse(argc, argv))
        return *status;
    if (!childFolder.empty())
        return RunChild(childFolder, seed);
    return RunParent(std::filesystem::canonical("/proc/self/exe"), kills, seed);
} catch (const std::exception& failure) {
    fmt::print(stderr, "kill-test: {}\n", failure.what());
    return 1;
}
