#include "app/Scene.h"
#include "duels/DuelsService.h"

namespace App {

void WireDuels(Scene& scene)
{
    scene.AddService<Duels::DuelsService>();
}

} // namespace App
