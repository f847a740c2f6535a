/*
 * Runs the backend as a process: the command line fills the options, the server and its HTTP host
 * are built from them, and the main thread sleeps until SIGINT or SIGTERM. A std::exception on the
 * way ends in the handler around main, which prints its text and returns 1.
 */
#include "backend/HttpHost.h"
#include "backend/Server.h"
#include "platform/options/CommandLine.h"

#include <fmt/core.h>

#include <csignal>
#include <filesystem>

namespace {

void ServeUntilStopped(const Backend::ServerOptions& options, const Backend::ListenAddress& address)
{
    // Blocked before any thread starts, so that every thread inherits the mask and the wait below gets the signal.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Backend::Server server(options);
    // Declared after the server it is given, so it is destroyed first.
    const Backend::HttpHost host(server, address.host, address.port);
    fmt::print("Listening on {}\n", host.Url());
    // Piped output is usually buffered in full, and a reader waiting for the address would
    // otherwise not see it.
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv)
try {
    std::string listen = "127.0.0.1:8642";
    Backend::ServerOptions options{.dataFolder = "server-data",
        .assetsFolder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets"};

    Platform::CommandLine line("A backend that several players of Egg Duels can share.");
    line.Add("--listen", listen, "Port 0 takes a free one").TypeName("HOST:PORT").ShowDefault();
    line.Add("--data", options.dataFolder, "Where the database is kept").TypeName("DIR").ShowDefault();
    line.Add("--config", options.configFile, "JSON that overrides the game's settings").TypeName("FILE");
    line.Add("--public-url", options.publicUrl, "The address of a proxy in front").TypeName("URL");
    // A value ends the run here, before a server exists.
    if (const std::optional<int> status = line.Parse(argc, argv))
        return *status;

    ServeUntilStopped(options, Backend::ListenAddress::Parse(listen));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
