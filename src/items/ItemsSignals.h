#pragma once

#include "framework/signals/Signal.h"
#include "items/EntityType.h"
#include "items/ItemState.h"

namespace Items {

// A clone of the item that was just applied. A payment has a negative amount.
struct ItemUsedSignal : Signal<ItemState> {};

// A clone of an item that took back what had been paid out ahead of a rewards list, which grants it again. Whatever
// counted the payment counts this too, so that nothing is counted twice.
struct RewardSettledSignal : Signal<ItemState> {};

// Asks for the pop-up that explains an entity.
struct ShowEntityInfoSignal : Signal<EntityType> {};

} // namespace Items
