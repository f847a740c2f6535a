#include "app/Scene.h"
#include "framework/startup/GameManager.h"
#include "framework/time/WorldTimeService.h"
#include "player/diagnostics/CoralogixService.h"
#include "ui/loading/LoadingView.h"

namespace App {

void WireFramework(Scene& scene)
{
    auto& loading = scene.AddScreen(ScreenID::AuthenticationScreen, Make<LoadingView>());
    scene.services.AddComponent<GameManager>(loading, scene.options.serverUrl);

    // First, so that it can ship the errors of installing the others.
    scene.AddService<CoralogixService>();
    scene.AddService<WorldTimeService>();
}

} // namespace App
