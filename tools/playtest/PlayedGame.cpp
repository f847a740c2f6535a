/*
 * Runs one game after another on a machine that outlives them. The constructor prepares the
 * platform and then either a backend in this process or a clock and HTTP client for a real server;
 * Start builds a runtime on top of these, and Kill drops it. With the backend in this process,
 * `platform.http.handler` leads to Serve. Time moves through Step, and Pass and StepUntil turn
 * seconds into steps. Kill saves the failures of the game it drops, so TakeFailures can still
 * report them.
 */
#include "playtest/PlayedGame.h"

#include "app/Game.h"
#include "base/Random.h"
#include "framework/services/ServiceLocator.h"
#include "platform/common/ImageIndex.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/render/FontSet.h"
#include "player/PlayerSignals.h"
#include "player/accounts/UserService.h"
#include "playtest/WindowedDisplay.h"
#include "shell/links/SocialService.h"
#include "shell/tutorials/TutorialId.h"

#include <cmath>
#include <stdexcept>

namespace Playtest {
namespace {

constexpr double FramesPerSecond = 60;
constexpr const char* OwnBackendUrl = "http://backend.test";

// A shared backend shows the tutorials to its new accounts, so the game marks them seen itself, as the backend in this
// process would have.
void MarkEveryTutorialSeen()
{
    auto& users = ServiceLocator::Get<KGInfrastructure::UserService>();
    if (!users.User().newUser)
        return;
    // Only the missing ids are added, so none is listed twice, and the whole list is saved once
    // after the loop.
    for (const Tutorials::TutorialId id : Base::ValuesOf<Tutorials::TutorialId>())
        if (!users.IsTutorialAlreadyShowed(id))
            users.User().alreadyShowedTutorialIds.push_back(id);
    users.SaveUserData().Forget();
}

} // namespace

struct PlayedGame::Network {
    explicit Network(const std::string& url) : http(url) {}

    Platform::SystemClock clock;
    Platform::CurlHttp http;
    std::unique_ptr<Engine::Owner> logIns; // Of the game that runs now.
};

// `platform` is declared before `_options`, so it is built from the argument before the move
// empties it. The body must therefore read `_options`, not `options`.
PlayedGame::PlayedGame(PlayOptions options) : platform(options.platform), _options(std::move(options))
{
    if (_options.termsAccepted)
        platform.preferences.SetInt(Social::SocialService::AcceptedTermsKey, 0);
    if (_options.window)
        _window = std::make_unique<WindowedDisplay>(platform.display,
            dynamic_cast<const Platform::ImageIndex&>(platform.images),
            dynamic_cast<const Platform::FontSet&>(platform.fonts), platform.console);
    // With a real server the constructor ends here: `_backend` stays null and no handler is set,
    // so Serve must not be called.
    if (!_options.serverUrl.empty()) {
        _network = std::make_unique<Network>(_options.serverUrl);
        return;
    }
    // Ids are repeatable, but differ between the devices that may share one data folder.
    const std::uint64_t idSeed = _options.seed ^ std::hash<std::string>()(_options.platform.deviceId);
    std::vector<std::string> shownTutorials;
    if (!_options.tutorials)
        for (const Tutorials::TutorialId id : Base::ValuesOf<Tutorials::TutorialId>())
            shownTutorials.emplace_back(Base::NameOf(id));
    // Runs before the backend is built on the same data folder. The result waits for the first
    // Start.
    _lostDatabase = App::CheckOwnDatabase(_options.platform.dataFolder);
    // The clock reads the platform's own, so a script that skips time moves the backend along with
    // the game. The random generator lives inside its lambda and goes on across restarts instead
    // of repeating its ids.
    _backend = std::make_unique<Backend::Server>(Backend::ServerOptions{.dataFolder = _options.platform.dataFolder,
        .assetsFolder = _options.platform.assetsFolder,
        .configFile = _options.configFile,
        .clock = [this] { return platform.clock.UnixMilliseconds(); },
        .random = [random = Base::Random(idSeed)]() mutable { return random.NextBits(); },
        .shownTutorialsOfNewAccounts = std::move(shownTutorials)});
    platform.http.handler = [this](const Platform::HttpRequest& request) { return Serve(request); };
}

// Defined here because Network is complete only in this file, and its unique_ptr needs that to
// delete it.
PlayedGame::~PlayedGame() = default;

void PlayedGame::Start()
{
    Kill();
    const Platform::Ports own = platform.GetPorts();
    // The values are positional and must keep the order of the fields in Ports. Only the clock,
    // the display and the HTTP client are ever replaced.
    const Platform::Ports ports{own.audio, _network ? _network->clock : own.clock, own.console, own.device,
        _window ? *_window : own.display, own.files, own.fonts, _network ? _network->http : own.http, own.images,
        own.keyboard, own.notifications, own.preferences, own.push, own.signIn};
    // The seed goes up with each game: from 1, the first game runs on 1 and a restart on 2.
    _runtime = std::make_unique<Engine::Runtime>(ports,
        Engine::RuntimeOptions{.seed = _options.seed++, .waitForWorkers = !_network});
    App::StartGame({.serverUrl = _network ? _options.serverUrl : OwnBackendUrl,
        .debug = _options.debug,
        .lostDatabase = std::exchange(_lostDatabase, {})});
    // Subscribes anew for each game. The backend in this process needs none of this, as it got the
    // list of shown tutorials when it was built.
    if (_network && !_options.tutorials) {
        _network->logIns = std::make_unique<Engine::Owner>();
        SignalBus::Get<UserLoggedInSignal>().Subscribe(_network->logIns.get(), &MarkEveryTutorialSeen);
    }
}

void PlayedGame::Quit()
{
    if (_runtime)
        _runtime->ShutDown();
    Kill();
}

// The failures must be taken before the reset, as the runtime holds them. Ones saved earlier are
// merged in, and without a running game they are just kept.
void PlayedGame::Kill()
{
    _earlierFailures = TakeFailures();
    _runtime.reset();
}

Engine::Runtime& PlayedGame::GetRuntime() const
{
    if (!_runtime)
        throw std::logic_error("the game is not running");
    return *_runtime;
}

void PlayedGame::Step(int frames)
{
    while (frames-- > 0)
        GetRuntime().Step();
}

// Rounds to the nearest frame: 0.02 seconds is 1.2 frames and steps once, 0.008 is 0.48 and does
// not step.
void PlayedGame::Pass(double seconds)
{
    Step(int(std::lround(seconds * FramesPerSecond)));
}

bool PlayedGame::StepUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first step and again after the last. Over 0.05 seconds
    // that is 3 steps and up to 4 tests; with 0 seconds it is one test and no step.
    for (long frames = std::lround(seconds * FramesPerSecond); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

Platform::HttpReply PlayedGame::Serve(const Platform::HttpRequest& request)
{
    Backend::Response response = _backend->Handle({request.method, request.url, request.headers, request.body});
    response.headers.emplace_back("Content-Type", response.contentType);
    return Platform::HttpReply::Answer(response.status, std::move(response.body), std::move(response.headers));
}

std::vector<std::string> PlayedGame::TakeFailures()
{
    auto failures = std::exchange(_earlierFailures, {});
    if (_runtime) {
        failures.insert(failures.end(), _runtime->Failures().begin(), _runtime->Failures().end());
        _runtime->ClearFailures();
    }
    return failures;
}

} // namespace Playtest
