#pragma once

#include "events/promotions/PromotionsConfiguration.h"
#include "framework/signals/Signal.h"

namespace Promotions {

// The player takes an offer in its pop-up.
struct PromotionPurchasedSignal : Signal<OfferData> {};

struct TriggerPromotionWithRewardTypePayload {
    // The most wanted first.
    std::vector<Items::ItemType> PrioritiesTypes;

    // Opens the store when no offer fits.
    bool StoreFallback = false;

    RECORD(TriggerPromotionWithRewardTypePayload, FIELD(PrioritiesTypes), FIELD(StoreFallback));
};

// Asks for the first live offer that shows one of the types, as when the player is short of tickets.
struct TriggerPromotionWithRewardTypeSignal : Signal<TriggerPromotionWithRewardTypePayload> {};

} // namespace Promotions
