#include "app/Scene.h"
#include "events/farm/FarmService.h"
#include "events/seasonpass/SeasonPassService.h"

namespace App {

void WireEvents(Scene& scene)
{
    scene.AddService<SeasonPass::SeasonPassService>();
    scene.AddService<Farm::FarmService>();
}

} // namespace App
