/*
 * Starts the game from the command line and keeps it running until the player leaves. Options are
 * parsed into two structures and handed to Play, which starts a backend of its own unless a server
 * was named, then builds the runtime, then the game. Whatever is thrown on the way ends up in
 * main's handler.
 */
#include "app/Game.h"
#include "backend/Database.h"
#include "backend/HttpHost.h"
#include "backend/Server.h"
#include "engine/Runtime.h"
#include "platform/Device.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/options/CommandLine.h"

#include <fmt/core.h>

#include <optional>
#include <random>

namespace {

// The backend that a player gets without any set-up: on a thread, on a free loopback port.
struct OwnBackend {
    // The host is built on the server, so the server is declared first and destroyed last.
    explicit OwnBackend(const Backend::ServerOptions& options) : server(options), host(server) {}

    Backend::Server server;
    Backend::HttpHost host;
};

std::string CheckServerUrl(std::string& url)
{
    while (url.ends_with('/'))
        url.pop_back();
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "must start with http:// or https://";
}

// The game leaves a damaged database as it is: what it still holds is the player's.
std::string DatabaseHelp(const std::string& path, std::string_view error)
{
    return fmt::format("The saves in {} can't be read ({}). The game has not changed the file. Put a backup copy "
                       "in its place, or move the file elsewhere to start afresh; "
                       "\"sqlite3 backend.sqlite .recover | sqlite3 recovered.sqlite\" may save what it still holds.",
        path, error);
}

void Play(const Platform::DesktopOptions& desktopOptions, App::GameOptions gameOptions)
{
    // Declared first so that it stops last: the HTTP client hangs up before its server goes.
    std::optional<OwnBackend> backend;
    Platform::DesktopPlatform desktop(desktopOptions);
    const Platform::Ports ports = desktop.GetPorts();

    gameOptions.serverUrl = desktopOptions.serverUrl;
    if (gameOptions.serverUrl.empty()) {
        const std::string folder = ports.device.DataFolder();
        // Has to come before the backend is built on the same folder, while a missing or empty
        // file can still be told apart.
        gameOptions.lostDatabase = App::CheckOwnDatabase(folder);
        // Only database errors get the advice on saves; other failures reach main unchanged.
        try {
            backend.emplace(Backend::ServerOptions{.dataFolder = folder, .assetsFolder = desktopOptions.assetsFolder});
        } catch (const Backend::DatabaseError& error) {
            throw std::runtime_error(DatabaseHelp(folder + "/backend.sqlite", error.what()));
        }
        gameOptions.serverUrl = backend->host.Url();
    }

    std::random_device entropy;
    // The device gives 32 bits at a time, so two draws are joined, one as the upper half and one
    // as the lower, to fill the 64-bit seed.
    Engine::Runtime runtime(ports, {.seed = std::uint64_t(entropy()) << 32 | entropy()});
    App::StartGame(gameOptions);
    runtime.Run();
}

} // namespace

// The try block is the whole function, so by the time the handler runs, Play has unwound and its
// runtime, platform and backend are gone.
int main(int argc, char** argv)
try {
    Platform::DesktopOptions desktop;
    App::GameOptions game;

    Platform::CommandLine line("Egg Duels: collect eggs, send them into duels, and grow.", "egg-duels");
    line.Version("--version", "Egg Duels " + Platform::GameVersion());
    line.ShortFailures("egg-duels");
    line.Add("--data", desktop.dataFolder, "Where saves, preferences and logs are kept").TypeName("DIR");
    line.Add("--device", desktop.deviceId, "Play as another device, and so as another guest").TypeName("ID");
    line.Add("--server", desktop.serverUrl, "Use a shared backend instead of the built-in one")
        .TypeName("URL")
        .Check(CheckServerUrl);
    line.Flag("--debug", game.debug, "Offer the debug console");
    line.Flag("--verbose", desktop.verbose, "Print network traffic and other chatter");
    // A status means that the command line has already settled the run, so the game is not
    // started.
    if (const std::optional<int> status = line.Parse(argc, argv))
        return *status;

    Play(desktop, game);
    return 0;
} catch (const std::exception& failure) {
    Platform::ShowStartFailure(failure.what());
    return 1;
}
