/*
 * Wires what players do with or against each other: chat, clans, mail, rankings, tournaments, the
 * arena and the world boss. Services with a view get it through the constructor, and the
 * leaderboard also draws on the clan service. The home view, the side menu and the pop-up service
 * must be in the scene already, so this runs after the interface and the settings.
 */
#include "app/Scene.h"
#include "social/arena/ArenaService.h"
#include "social/arena/view/ArenaBattleMatchPopUp.h"
#include "social/arena/view/ArenaView.h"
#include "social/chat/ChatService.h"
#include "social/clans/ClanService.h"
#include "social/clans/view/ClanView.h"
#include "social/leaderboard/LeaderboardService.h"
#include "social/leaderboard/view/ClanRankTile.h"
#include "social/leaderboard/view/LeaderboardView.h"
#include "social/mailbox/MailBoxService.h"
#include "social/mailbox/view/MailBoxPopUp.h"
#include "social/profanity/ProfanityService.h"
#include "social/tournaments/TournamentService.h"
#include "social/worldboss/WorldBossService.h"
#include "social/worldboss/view/WorldBossEntrancePopUp.h"
#include "ui/home/view/HomeTab.h"
#include "ui/home/view/HomeView.h"
#include "ui/popups/PopUpService.h"
#include "ui/settings/view/SettingsMenuView.h"

namespace App {

void WireSocial(Scene& scene)
{
    scene.AddService<Profanity::ProfanityService>(scene.options.serverUrl);
    scene.AddService<Chat::ChatService>();
    auto& clanView = scene.home->Page(HomeMode::Clan).Add(Make<Clans::ClanView>().Fill());
    // Kept by reference for three later uses: the lock on the tab, the button, and the clan
    // ranking of the leaderboard.
    auto& clans = scene.AddService<Clans::ClanService>(clanView);
    scene.home->Tab(HomeMode::Clan).LockUntil(clans.Configuration.condition);
    scene.OnButton(ButtonID::OpenClans, [&clans] { clans.OpenClan().Forget(); });

    // The red dot for mail sits in the side menu, which WireSettings creates; before that,
    // sideMenu points to no menu.
    auto& mailBox = scene.AddService<MailBox::MailBoxService>(*scene.sideMenu->mailBoxRedIndicator);
    scene.popUpService->Register<MailBox::MailBoxPopUp>();
    scene.OnButton(ButtonID::OpenInbox, [&mailBox] { mailBox.OpenMailBox(); });

    auto& leaderboard = scene.AddService<Leaderboard::LeaderboardService>(
        scene.AddScreen(ScreenID::LeaderboardScreen, Make<Leaderboard::LeaderboardView>()));
    // Hands over two functions instead of values. The first asks the clan service for the number
    // of clans at each call, so the ranking can follow a change; the second makes a new tile at
    // each call. This is why the clan service has to be added before the leaderboard.
    leaderboard.SetClanRanking({[&clans] { return clans.GetAmountOfClans(); },
        []() -> Element<kit::ReelBaseItem> { return Make<Leaderboard::ClanRankTile>(); }});
    scene.AddService<Tournaments::TournamentService>(
        scene.AddScreen(ScreenID::TournamentScreen, Make<Leaderboard::TournamentView>()));
    // After the rankings, whose badges have the first places on the home screen.
    scene.AddService<Arena::ArenaService>(scene.AddScreen(ScreenID::ArenaScreen, Make<Arena::ArenaView>()));
    scene.popUpService->Register<Arena::ArenaBattleMatchPopUp>();
    scene.popUpService->Register<Arena::ArenaRewardsPopUp>();
    scene.AddService<WorldBoss::WorldBossService>();
    scene.popUpService->Register<WorldBoss::WorldBossEntrancePopUp>();
}

} // namespace App
