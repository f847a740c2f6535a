#include "app/Scene.h"
#include "social/arena/ArenaService.h"
#include "social/clans/ClanService.h"
#include "social/leaderboard/LeaderboardService.h"
#include "social/leaderboard/view/LeaderboardView.h"
#include "social/profanity/ProfanityService.h"
#include "social/tournaments/TournamentService.h"

namespace App {

void WireSocial(Scene& scene)
{
    scene.AddService<Profanity::ProfanityService>(scene.options.serverUrl);
    scene.AddService<Clans::ClanService>();
    scene.AddService<Arena::ArenaService>();
    scene.AddService<Leaderboard::LeaderboardService>(
        scene.AddScreen(ScreenID::LeaderboardScreen, Make<Leaderboard::LeaderboardView>()));
    scene.AddService<Tournaments::TournamentService>(
        scene.AddScreen(ScreenID::TournamentScreen, Make<Leaderboard::TournamentView>()));
}

} // namespace App
