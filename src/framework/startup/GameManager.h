#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Camera.h"
#include "framework/Prelude.h"
#include "framework/startup/KGGameState.h"

namespace KGInfrastructure {

class KGServicesInstaller;
class LoadingView;

// Where the game starts. It sits on the start-up node; on its first frame it hands every service on or below that
// node to the installer. It runs the loading screen until the configuration has come and the user is logged in, then
// raises GameStartSignal. It also turns pausing, resuming and quitting into signals.
class GameManager : public Component {
public:
    // `serverUrl` is the backend's address.
    GameManager(LoadingView& loadingView, std::string serverUrl);
    ~GameManager() override;

    // The bar knows nothing of the real progress: it fills at a steady pace, and faster once there is nothing to wait
    // for, so that it takes at least LoadingBarSeconds / SpeedWhenReady.
    static constexpr float LoadingBarSeconds = 10;
    static constexpr float SpeedWhenReady = 3;

    // Throws before the manager has started.
    static GameManager& Instance();

    // The average since the start.
    float GameFPS() const;

    KGGameState GameState = KGGameState::Auth;

    // Effects that start where the player tapped turn the screen point into a world position with it.
    Camera mainCamera;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void OnConfigurationLoaded() { _configurationIsReady = true; }
    void OnAuthenticationFinished() { _authenticationIsFinished = true; }
    void OnDownloadDataNeeded(double totalMb);
    void OnGameStarted();

    Task<> FillLoadingBar();
    Task<> CycleLoadingTexts();
    Task<> TellWhenUnreachable();

    Ref<LoadingView> _loadingView;
    std::string _serverUrl;
    std::unique_ptr<KGServicesInstaller> _servicesInstaller;
    Task<> _loadingTexts;
    Task<> _unreachableNotice;
    std::int64_t _totalFrames = 0;
    double _totalFramesTime = 0;
    bool _configurationIsReady = false;
    bool _authenticationIsFinished = false;
};

} // namespace KGInfrastructure
