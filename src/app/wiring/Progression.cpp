#include "app/Scene.h"
#include "progression/levels/LevelsService.h"
#include "progression/vip/VipService.h"

namespace App {

void WireProgression(Scene& scene)
{
    scene.AddService<Levels::LevelsService>();
    scene.AddService<VIP::VipService>();
}

} // namespace App
