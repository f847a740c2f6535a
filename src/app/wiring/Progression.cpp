#include "app/Scene.h"
#include "progression/equipment/EquipmentsService.h"
#include "progression/levels/LevelsService.h"
#include "progression/vip/VipService.h"

namespace App {

void WireProgression(Scene& scene)
{
    scene.AddService<Levels::LevelsService>();
    scene.AddService<VIP::VipService>();
    scene.AddService<Equipments::EquipmentsService>();
}

} // namespace App
