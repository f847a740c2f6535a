#pragma once

#include "framework/signals/Signal.h"

namespace Pirate {

// The adventure's id. The adventure tiles raise them.
struct PirateAdventureStartedSignal : Signal<int> {};
struct PirateAdventureClaimedSignal : Signal<int> {};
struct PirateAdventureCanceledSignal : Signal<int> {};

struct PirateStoreItemPurchasedClickedPayload {
    std::string Id;
    std::int64_t Quantity = 0;

    RECORD(PirateStoreItemPurchasedClickedPayload, FIELD(Id), FIELD(Quantity));
};

// A store tile's buy button, with the units typed in.
struct PirateStoreItemPurchasedClicked : Signal<PirateStoreItemPurchasedClickedPayload> {};

// Flags were used. Nothing raises it yet.
struct PirateFlagUsedSignal : Signal<std::int64_t> {};

} // namespace Pirate
