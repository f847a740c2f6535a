/*
 * Runs the loading screen and owns the services installer. Start subscribes, sets the loading
 * tasks going and then makes the installer. FillLoadingBar raises GameStartSignal once
 * configuration, login and bar are all done, and that signal stops the other two tasks. Quitting
 * ends the session; destruction takes the services down.
 */
#include "framework/startup/GameManager.h"

#include "engine/Runtime.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "framework/http/KGHttpService.h"
#include "framework/services/KGServicesInstaller.h"
#include "platform/Display.h"
#include "ui/loading/DownloadDataPopUp.h"
#include "ui/loading/LoadingView.h"

namespace KGInfrastructure {
namespace {

constexpr int FramesPerSecond = 60;

// Slightly under 1, so that a bar short of it by a rounding error still counts as full.
constexpr float FullBar = 0.999f;

// A start that waits this long on a backend that does not answer says so, and that it keeps trying.
constexpr double SecondsBeforeUnreachableNotice = 6;

struct LoadingStep {
    std::string_view text;
    double seconds;
};

constexpr LoadingStep LoadingSteps[] = {
    {"Fetching player data...", 2},
    {"Checking for updates...", 2},
    {"Loading assets...", 2},
    {"Loading...", 10},
};

// Not a Ref, which is false already while the services shut down.
struct Running {
    GameManager* instance = nullptr;
};

std::vector<KGServiceBase*> ServicesOn(Node& node)
{
    std::vector<KGServiceBase*> services;
    node.Broadcast([&services](Behaviour& behaviour) {
        if (auto* service = dynamic_cast<KGServiceBase*>(&behaviour))
            services.push_back(service);
    });
    return services;
}

} // namespace

GameManager::GameManager(LoadingView& loadingView, std::string serverUrl)
    : _loadingView(loadingView), _serverUrl(std::move(serverUrl))
{
}

GameManager::~GameManager()
{
    // A newer manager may have started already; its entry must survive the end of this one.
    if (Shared<Running>().instance == this)
        Shared<Running>().instance = nullptr;
}

GameManager& GameManager::Instance()
{
    GameManager* instance = Shared<Running>().instance;
    if (!instance)
        ThrowDeadReference("GameManager");
    return *instance;
}

float GameManager::GameFPS() const
{
    // The average over the whole run, not the current rate: 600 frames in 10 seconds give 60. It
    // is 0 before any time has been counted.
    return _totalFramesTime > 0 ? float(double(_totalFrames) / _totalFramesTime) : 0;
}

void GameManager::Awake()
{
    Ports().display.SetVerticalSync(false);
    Runtime::Current().SetTargetFrameRate(FramesPerSecond);
    _loadingView->loadingProgressSlider->SetValue(0);
}

void GameManager::Start()
{
    Shared<Running>().instance = this;
    Ports().display.SetKeepAwake(true);

    // Subscribed before the installer exists, because making that starts the download. It also
    // puts OnConfigurationLoaded ahead of the installer's own handler, as handlers run in the
    // order they subscribed.
    SignalBus::Get<ConfigurationDownloadedSignal>().Subscribe(this, &GameManager::OnConfigurationLoaded);
    SignalBus::Get<UserLoggedInSignal>().Subscribe(this, &GameManager::OnAuthenticationFinished);
    SignalBus::Get<DownloadDataNeededSignal>().Subscribe(this, &GameManager::OnDownloadDataNeeded);
    SignalBus::Get<GameStartSignal>().Subscribe(this, &GameManager::OnGameStarted);

    // This task ends by itself, while the next two loop forever and are kept so that OnGameStarted
    // can cancel them.
    FillLoadingBar().Forget();
    _loadingTexts = CycleLoadingTexts();
    _unreachableNotice = TellWhenUnreachable();

    _servicesInstaller = std::make_unique<KGServicesInstaller>(_serverUrl);
    _servicesInstaller->Initialize(ServicesOn(GetNode()));
}

void GameManager::Update()
{
    ++_totalFrames;
    _totalFramesTime += DeltaTime();
}

void GameManager::OnApplicationPause(bool paused)
{
    if (paused)
        SignalBus::Get<GoToBackgroundSignal>().Invoke();
    else
        SignalBus::Get<ReturnFromBackgroundSignal>().Invoke();
}

// The services stay up until the scene goes, so that the last save and the session's report can still be posted.
void GameManager::OnApplicationQuit()
{
    // Null when the game quits before Start has run.
    if (_servicesInstaller)
        _servicesInstaller->EndSession();
}

void GameManager::OnDestroy()
{
    if (_servicesInstaller)
        _servicesInstaller->Deinitialize();
}

void GameManager::OnDownloadDataNeeded(double totalMb)
{
    _loadingView->Add(Make<DownloadDataPopUp>().Cover()).Initialize(totalMb);
}

void GameManager::OnGameStarted()
{
    // The tasks are cancelled before the texts are hidden, since TellWhenUnreachable sets its
    // text's visibility on every frame and could show it again.
    _loadingTexts.Cancel();
    _unreachableNotice.Cancel();
    _loadingView->loadingProgressText->SetActive(false);
    _loadingView->unreachableText->SetActive(false);
}

Task<> GameManager::FillLoadingBar()
{
    for (float elapsed = 0;; co_await NextFrame()) {
        Slider& bar = *_loadingView->loadingProgressSlider;
        const bool isReady = _configurationIsReady && _authenticationIsFinished;
        // Both conditions must hold: a bar that fills early stays full until the configuration and
        // the login are there, and an early finish still lets the bar run to its end, at
        // SpeedWhenReady.
        if (isReady && bar.Value() >= FullBar)
            break;
        elapsed += (isReady ? SpeedWhenReady : 1) * DeltaTime();
        bar.SetValue(elapsed / LoadingBarSeconds);
    }
    SignalBus::Get<GameStartSignal>().Invoke();
}

Task<> GameManager::CycleLoadingTexts()
{
    // One round takes 2 + 2 + 2 + 10 = 16 seconds and then begins again, until the task is
    // cancelled.
    while (true) {
        for (const LoadingStep& step : LoadingSteps) {
            _loadingView->loadingProgressText->SetText(step.text);
            co_await Delay(step.seconds);
        }
    }
}

Task<> GameManager::TellWhenUnreachable()
{
    co_await Delay(SecondsBeforeUnreachableNotice);
    for (;; co_await NextFrame()) {
        // Looked up anew on each frame, as the table may not be published yet or may be withdrawn.
        // The notice follows the current state, so it goes away once requests stop failing.
        const auto* http = ServiceLocator::Find<KGHttpService>();
        _loadingView->unreachableText->SetActive(http && http->IsFailing());
    }
}

} // namespace KGInfrastructure
