#include "app/Scene.h"
#include "social/clans/ClanService.h"
#include "social/profanity/ProfanityService.h"

namespace App {

void WireSocial(Scene& scene)
{
    scene.AddService<Profanity::ProfanityService>(scene.options.serverUrl);
    scene.AddService<Clans::ClanService>();
}

} // namespace App
