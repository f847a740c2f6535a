/*
 * Adds the general interface services to the scene and gives those that need one a full-size view
 * or a layer of the scene to work in. The pop-up and button services are also kept as pointers in
 * the scene, for wiring code that comes later.
 */
#include "app/Scene.h"
#include "ui/kit/KeyboardDialog.h"
#include "ui/loader/LoaderService.h"
#include "ui/loader/view/LoaderView.h"
#include "ui/network/NetworkManager.h"
#include "ui/notifications/NotificationService.h"
#include "ui/notifications/view/NotificationsView.h"
#include "ui/popups/PopUpService.h"
#include "ui/popups/view/EndEventPopUp.h"
#include "ui/popups/view/NoticePopUp.h"
#include "ui/progressbars/ProgressBarService.h"
#include "ui/screens/ScreenService.h"
#include "ui/sprites/SpritesService.h"

namespace App {

void WireInterface(Scene& scene)
{
    scene.AddService<SpritesService>();
    scene.AddService<LoaderService>(scene.cover.Add(Make<LoaderView>().Fill()));

    // The other wiring functions register their pop-ups through this pointer, so it has to be set
    // before they run.
    scene.popUpService = &scene.AddService<PopUpService>(scene.popUps);
    scene.popUpService->Register<EndEventPopUp>();
    scene.popUpService->Register<NoticePopUp>();

    scene.AddService<ScreenService>(scene.screens);
    scene.buttonsService = &scene.AddService<ButtonsService>();

    scene.AddService<ProgressBarService>();
    scene.AddService<NotificationService>(scene.notices.Add(Make<NotificationsView>().Fill()));
    scene.notices.Add(Make<NetworkManager>().Fill());
    scene.notices.Add(Make<kit::KeyboardDialog>().Fill());
}

} // namespace App
