/*
 * Adds the services for items, chests and conversion, and registers the pop-ups of each right
 * after it. The pop-ups go through scene.popUpService, which is used without a check, so
 * WireInterface has to run before WireItems.
 */
#include "app/Scene.h"
#include "items/ItemsService.h"
#include "items/chests/ChestsService.h"
#include "items/chests/view/ChestOpenedPopUp.h"
#include "items/convert/ConvertMasterService.h"
#include "items/convert/view/ConvertMasterPopUp.h"
#include "items/view/EntityInfoPopUp.h"
#include "items/view/RewardsReceivedPopUpView.h"
#include "ui/popups/PopUpService.h"

namespace App {

void WireItems(Scene& scene)
{
    scene.AddService<Items::ItemsService>();
    scene.popUpService->Register<Items::EntityInfoPopUp>();
    scene.popUpService->Register<Items::RewardsReceivedPopUpView>();

    scene.AddService<Chests::ChestsService>();
    scene.popUpService->Register<Chests::ChestOpenedPopUp>();

    scene.AddService<ConvertMaster::ConvertMasterService>();
    scene.popUpService->Register<ConvertMaster::ConvertMasterPopUp>();
}

} // namespace App
