#pragma once

#include "ui/View.h"

// Makes a text pop: it grows and takes a colour, then returns to what it was.
namespace KGInfrastructure::KGBlinkingAnimation {

// A pop of the same text that is still running is cancelled and undone first.
Task<> Blink(Ref<Text> text, Color popColor, float duration, float popScale);

// Cancels every pop where it stands. A text gets its own look back when it next pops.
void ResetAll();

} // namespace KGInfrastructure::KGBlinkingAnimation
