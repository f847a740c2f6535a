#pragma once

#include "framework/signals/Signal.h"

namespace Store {

// Any paid action has succeeded: a purchase, a workshop upgrade, equipment dropped for fragments.
struct ItemPurchasedSignal : Signal<> {};

} // namespace Store
