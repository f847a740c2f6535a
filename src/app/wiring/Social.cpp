#include "app/Scene.h"
#include "social/arena/ArenaService.h"
#include "social/clans/ClanService.h"
#include "social/profanity/ProfanityService.h"
#include "social/tournaments/TournamentService.h"
#include "social/worldboss/WorldBossService.h"

namespace App {

void WireSocial(Scene& scene)
{
    scene.AddService<Profanity::ProfanityService>(scene.options.serverUrl);
    scene.AddService<Clans::ClanService>();
    scene.AddService<Arena::ArenaService>();
    scene.AddService<Tournaments::TournamentService>();
    scene.AddService<WorldBoss::WorldBossService>();
}

} // namespace App
