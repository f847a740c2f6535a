#pragma once

#include "app/Game.h"
#include "framework/services/KGService.h"
#include "ui/View.h"

namespace KGInfrastructure {
class PopUpService;
}

namespace App {

// The game while it is being put together. The files in wiring/ each add one floor's views, services and pop-ups;
// nothing wakes until all of them have run.
struct Scene {
    // Services are installed in the order in which they are added.
    template <class TService, class... Arguments>
    TService& AddService(Arguments&&... arguments)
    {
        return KGServiceBase::AddTo<TService>(services, std::forward<Arguments>(arguments)...);
    }

    const GameOptions& options;

    // The layers, from the back to the front. Each covers the safe area.
    Node& services;
    Node& screens;
    Node& popUps;
    Node& guide; // Over pop-ups: tutorials.
    Node& cover; // Over anything lifted: the transition and the loader.
    Node& notices; // Over everything: toasts and system dialogs.

    // What earlier floors have made for later ones to add to.
    PopUpService* popUpService = nullptr;
};

void WireFramework(Scene& scene);
void WireInterface(Scene& scene);
void WirePlayer(Scene& scene);
void WireEggs(Scene& scene);

} // namespace App
