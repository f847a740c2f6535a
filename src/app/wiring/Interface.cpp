#include "app/Scene.h"
#include "ui/kit/KeyboardDialog.h"
#include "ui/loader/LoaderService.h"
#include "ui/loader/view/LoaderView.h"
#include "ui/popups/PopUpService.h"
#include "ui/popups/view/EndEventPopUp.h"

namespace App {

void WireInterface(Scene& scene)
{
    scene.AddService<LoaderService>(scene.cover.Add(Make<LoaderView>().Fill()));

    scene.popUpService = &scene.AddService<PopUpService>(scene.popUps);
    scene.popUpService->Register<EndEventPopUp>();

    scene.notices.Add(Make<kit::KeyboardDialog>().Fill());
}

} // namespace App
