#include "app/Scene.h"
#include "items/eggs/CollectionService.h"

namespace App {

void WireEggs(Scene& scene)
{
    scene.AddService<Eggs::CollectionService>();
}

} // namespace App
