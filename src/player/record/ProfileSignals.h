/*
 * Gives each broadcast profile value its own signal type, because SignalBus finds a signal by type
 * and three of these carry the same std::string payload.
 */
#pragma once

#include "framework/signals/Signal.h"
#include "player/record/KGAvatarFrameType.h"
#include "ui/sprites/GameSprite.h"

namespace KGInfrastructure {

// Raised by ProfileNamespace with the new value.
struct PlayerNameBroadcastSignal : Signal<std::string> {};
struct PlayerUserIDBroadcastSignal : Signal<std::string> {};
struct PlayerServerBroadcastSignal : Signal<int> {};
struct PlayerAvatarIdBroadcastSignal : Signal<GameSprite> {};
struct PlayerFrameIdBroadcastSignal : Signal<std::string> {};
struct PlayerAvatarFrameTypeBroadcastSignal : Signal<KGAvatarFrameType> {};

} // namespace KGInfrastructure
