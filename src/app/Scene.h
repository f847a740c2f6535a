#pragma once

#include "app/Game.h"
#include "framework/services/KGService.h"
#include "ui/View.h"
#include "ui/buttons/ButtonsService.h"
#include "ui/screens/ScreenWrapper.h"

namespace KGInfrastructure {
class HomeView;
class PopUpService;
class SettingsMenuView;
} // namespace KGInfrastructure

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

    // A full screen, for ScreenService to open.
    template <class TView>
    TView& AddScreen(ScreenID id, Element<TView> view)
    {
        return screens.Add(view.Fill().BlockInput().template WithComponent<ScreenWrapper>(id));
    }

    // What the buttons with this id do, in place of anything that an earlier floor said.
    void OnButton(ButtonID id, ButtonsService::Action action) const { buttonsService->Map(id, std::move(action)); }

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
    ButtonsService* buttonsService = nullptr;
    HomeView* home = nullptr;
    SettingsMenuView* sideMenu = nullptr;
};

void WireFramework(Scene& scene);
void WireInterface(Scene& scene);
void WireHome(Scene& scene);
void WireSettings(Scene& scene);
void WirePlayer(Scene& scene);
void WireItems(Scene& scene);
void WireEggs(Scene& scene);
void WireDuels(Scene& scene);
void WireProgression(Scene& scene);
void WireEvents(Scene& scene);
void WireSocial(Scene& scene);
void WireShell(Scene& scene);

} // namespace App
