#pragma once

#include "framework/signals/Signal.h"
#include "shell/tutorials/TutorialId.h"

namespace Tutorials {

// Asks for a tutorial. Raise it every time: each is shown at most once per account.
struct StartTutorialSignal : Signal<TutorialId> {};
struct FinishTutorialSignal : Signal<TutorialId> {};

} // namespace Tutorials
