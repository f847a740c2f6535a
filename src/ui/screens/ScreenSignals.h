#pragma once

#include "framework/signals/Signal.h"

namespace KGInfrastructure {

// clang-format off
#define SCREEN_ID_VALUES(X) \
    X(AuthenticationScreen, 1) X(HomeScreen) X(StoreScreen) X(SeasonPassScreen) X(ArenaScreen) \
    X(WorldsSelectionScreen) X(AchievementScreen) X(LeaderboardScreen) X(SkillsTreeScreen) X(PirateScreen) \
    X(DuelsScreen) X(TournamentScreen) X(FactoryScreen)
// clang-format on
NAMED_ENUM(ScreenID, SCREEN_ID_VALUES);

// At the start of every switch, with the screen that is being opened.
struct ScreenChangedSignal : Signal<ScreenID> {};

} // namespace KGInfrastructure
