#pragma once

#include "framework/signals/Signal.h"

namespace KGInfrastructure {

#define AUDIO_CLIP_TYPE_VALUES(X) X(BadgeClick)
NAMED_ENUM(AudioClipType, AUDIO_CLIP_TYPE_VALUES);

// Plays the named effect once.
struct PerformOneShotSignal : Signal<AudioClipType> {};

// Plays the attack effect once. Nothing raises it at present.
struct PlayEggTapSoundSignal : Signal<> {};

} // namespace KGInfrastructure
