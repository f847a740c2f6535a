/*
 * Carries the two answers of the rating pop-up to RateUsService, without a payload.
 */
#pragma once

#include "framework/signals/Signal.h"

namespace RateUs {

struct RateButtonClickedSignal : Signal<> {};
struct RateUsLaterButtonClickedSignal : Signal<> {};

} // namespace RateUs
