#pragma once

#include "framework/signals/Signal.h"

namespace Store {

// Any paid action has succeeded: a purchase, a workshop upgrade, equipment dropped for fragments.
struct ItemPurchasedSignal : Signal<> {};

// A gift of the store or an offer has been granted. A save follows.
struct InAppPurchaseSucceedSignal : Signal<> {};

// The purchase record of that product has run out, so it can be bought again.
struct StoreItemExpiredSignal : KeySignal<std::string> {};

} // namespace Store
