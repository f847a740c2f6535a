#pragma once

#include "framework/signals/Signal.h"

namespace KGInfrastructure {

// A world's player has become the current one, and the features start. It comes again after every world switch.
struct PlayerLoggedInSignal : Signal<> {};

struct WorldsScreenOpenedSignal : Signal<> {};

struct WorldTileSelectedSignalPayload {
    // WorldsService, which hears it first, replaces -1 or any other number that is no world's by the newest world's.
    mutable int WorldNumber = -1;

    RECORD(WorldTileSelectedSignalPayload, FIELD(WorldNumber));
};
struct WorldTileSelectedSignal : Signal<WorldTileSelectedSignalPayload> {};

// Asks for the summaries of the world's players to be fetched anew.
struct FetchPlayersMetadataSignal : Signal<> {};

} // namespace KGInfrastructure
