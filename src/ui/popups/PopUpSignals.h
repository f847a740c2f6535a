#pragma once

#include "framework/signals/Signal.h"

// Each carries, or is keyed by, the pop-up's class name: TypeName<SettingsPopUp>().
namespace KGInfrastructure {

// Just before the pop-up is made.
struct PopUpOpenedSignal : Signal<std::string_view> {};

// The pop-up closed itself. One that is pushed aside or cleared raises nothing.
struct PopUpClosedSignal : Signal<std::string_view> {};

// The same, once the queue has moved on.
struct PopUpClosedKeySignal : KeySignal<std::string_view> {};

} // namespace KGInfrastructure
