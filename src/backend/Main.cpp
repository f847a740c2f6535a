#include "backend/HttpHost.h"
#include "backend/Server.h"
#include "platform/options/CommandLine.h"

#include <fmt/core.h>

#include <csignal>
#include <filesystem>
#include <regex>

namespace {

struct Address {
    std::string host;
    int port = 0;
};

Address ParseAddress(const std::string& text)
{
    std::smatch match;
    if (!std::regex_match(text, match, std::regex(R"(\[?([^\[\]]+)\]?:(\d{1,5}))")) || std::stoi(match[2]) > 65535)
        throw std::runtime_error(fmt::format("--listen takes HOST:PORT, not \"{}\".", text));
    return {match[1], std::stoi(match[2])};
}

void ServeUntilStopped(const Backend::ServerOptions& options, const Address& address)
{
    // Blocked before any thread starts, so that every thread inherits the mask and the wait below gets the signal.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Backend::Server server(options);
    const Backend::HttpHost host(server, address.host, address.port);
    fmt::print("Listening on {}\n", host.Url());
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
    if (const std::optional<int> status = line.Parse(argc, argv))
        return *status;

    ServeUntilStopped(options, ParseAddress(listen));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
