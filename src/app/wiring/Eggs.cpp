/*
 * Adds the egg collection and the inventory to the home screen, so the home view and the pop-up
 * service must already be set in the scene.
 */
#include "app/Scene.h"
#include "items/eggs/CollectionService.h"
#include "items/eggs/InventoryService.h"
#include "items/eggs/view/EggInfoFullScreenPopUp.h"
#include "items/eggs/view/InventoryView.h"
#include "ui/home/view/HomeTab.h"
#include "ui/home/view/HomeView.h"
#include "ui/popups/PopUpService.h"

namespace App {

void WireEggs(Scene& scene)
{
    scene.AddService<Eggs::CollectionService>();
    // The inventory's page starts hidden, and the service receives both it and the tab's red dot.
    scene.AddService<Eggs::InventoryService>(
        scene.home->Page(HomeMode::Inventory).Add(Make<Eggs::InventoryView>().Fill().Hidden()),
        scene.home->Tab(HomeMode::Inventory).RedDot());
    scene.popUpService->Register<Eggs::EggInfoFullScreenPopUp>();
}

} // namespace App
