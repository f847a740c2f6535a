#include "app/Scene.h"
#include "events/seasonpass/SeasonPassService.h"

namespace App {

void WireEvents(Scene& scene)
{
    scene.AddService<SeasonPass::SeasonPassService>();
}

} // namespace App
