#include "app/Scene.h"
#include "shell/links/SocialService.h"

namespace App {

void WireShell(Scene& scene)
{
    scene.AddService<Social::SocialService>();
}

} // namespace App
