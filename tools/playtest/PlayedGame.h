#pragma once

#include "backend/Server.h"
#include "engine/Runtime.h"
#include "platform/headless/HeadlessPlatform.h"

#include <functional>

namespace Playtest {

struct PlayOptions {
    Platform::HeadlessOptions platform; // With a data folder, the backend's database and the preferences stay there.
    std::string serverUrl; // A real backend, and with it real time, instead of the one in this process.
    std::string configFile;
    std::uint64_t seed = 1;
    bool debug = false;
    // Most scripts are about what comes after the terms of service, and start on a device that has accepted them.
    bool termsAccepted = true;
    // Likewise a new account has seen every tutorial, unless the script is about them.
    bool tutorials = false;
    // Every frame drawn in a real window, by the renderer that players have.
    bool window = false;
};

// The real game without a window, on a virtual clock, talking to a backend in the same process.
class PlayedGame {
public:
    explicit PlayedGame(PlayOptions options = {});
    ~PlayedGame();

    // A game is built by Start, and a machine and its backend outlive it. Quit closes it as a player would; Kill
    // drops it without warning.
    void Start();
    void Quit();
    void Kill();

    Engine::Runtime& GetRuntime() const;
    std::uint64_t Seed() const { return _options.seed; }
    bool IsInRealTime() const { return _network != nullptr; }

    void Step(int frames = 1);
    void Pass(double seconds);

    // Steps until the condition holds. False when it still does not after that many seconds.
    bool StepUntil(const std::function<bool()>& condition, double seconds);

    // What the backend answers. It is `platform.http.handler` at first; a test that injects faults wraps it.
    Platform::HttpReply Serve(const Platform::HttpRequest& request);

    // The failures that the game's boundaries have caught since the last call, also in games that have ended.
    std::vector<std::string> TakeFailures();

    Platform::HeadlessPlatform platform;

private:
    struct Network;

    PlayOptions _options;
    std::unique_ptr<Backend::Server> _backend;
    std::unique_ptr<Network> _network;
    std::unique_ptr<Platform::Display> _window;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::vector<std::string> _earlierFailures;
    std::string _lostDatabase; // Told to the first game only.
};

} // namespace Playtest
