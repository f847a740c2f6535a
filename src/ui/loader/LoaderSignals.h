#pragma once

#include "framework/signals/Signal.h"

#include <optional>

namespace KGInfrastructure {

// Open and close one request for the busy indicator. The payload is the source that analytics sees. Callers use a
// ScreenLoader rather than raising these by hand.
struct InstantiateScreenLoaderSignal : Signal<std::string> {};
struct DestroyScreenLoaderSignal : Signal<std::string> {};

#define TRANSITION_SCREEN_TYPE_VALUES(X) \
    X(Arena) X(Clan) X(WorldBoss) X(Leaderboard) X(Tournament) X(Pirate) X(Level) X(EnterServer) X(StageCompleted)
NAMED_ENUM(TransitionScreenType, TRANSITION_SCREEN_TYPE_VALUES);

struct HideTransitionScreenPayload {
    std::function<void()> Callback; // Runs once, when the screen is clear again.
    std::string source; // For analytics only: callers may name it as they like.
    float Duration = 1; // Seconds; 0 hides at once.
    std::optional<TransitionScreenType> type; // Of the transition that it hides; a ScreenTransition fills it in.

    RECORD(HideTransitionScreenPayload, FIELD(source), FIELD(Duration));
};

// Level and StageCompleted hide themselves. For the other kinds callers use a ScreenTransition.
struct ShowTransitionScreenSignal : Signal<TransitionScreenType> {};
struct HideTransitionScreenSignal : Signal<HideTransitionScreenPayload> {};

// The screen has become opaque.
struct ShowTransitionScreenEndedSignal : Signal<> {};

} // namespace KGInfrastructure
