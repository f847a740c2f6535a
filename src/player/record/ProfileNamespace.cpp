/*
 * Changes the profile and announces it. Each setter stores its value and then raises the matching
 * signal, so a handler that reads the profile sees the new value. Broadcast raises the same
 * signals for a record that was loaded, since loading bypasses the setters.
 */
#include "player/record/ProfileNamespace.h"

#include "player/record/ProfileSignals.h"

#include <algorithm>

namespace KGInfrastructure {

void ProfileNamespace::SetName(std::string value)
{
    Store<PlayerNameBroadcastSignal>(_name, std::move(value));
}

void ProfileNamespace::SetUserId(std::string value)
{
    Store<PlayerUserIDBroadcastSignal>(_userId, std::move(value));
}

void ProfileNamespace::SetServer(int value)
{
    Store<PlayerServerBroadcastSignal>(_server, value);
}

void ProfileNamespace::SetAvatarId(GameSprite value)
{
    Store<PlayerAvatarIdBroadcastSignal>(_avatarId, value);
}

void ProfileNamespace::SetFrameId(std::string value)
{
    Store<PlayerFrameIdBroadcastSignal>(_frameId, std::move(value));
}

void ProfileNamespace::SetAvatarFrameType(KGAvatarFrameType value)
{
    Store<PlayerAvatarFrameTypeBroadcastSignal>(_avatarFrameType, value);
}

// Only adds to the owned list, keeping the order in which frames were gained. It raises no signal
// and leaves the frame in use as it is; SetAvatarFrameType changes that.
void ProfileNamespace::AddAvatarFrameType(KGAvatarFrameType frameType)
{
    if (std::ranges::count(OwnedAvatarFrameTypes, frameType) == 0)
        OwnedAvatarFrameTypes.push_back(frameType);
}

void ProfileNamespace::Broadcast()
{
    Raise<PlayerNameBroadcastSignal>(_name);
    Raise<PlayerUserIDBroadcastSignal>(_userId);
    Raise<PlayerAvatarFrameTypeBroadcastSignal>(_avatarFrameType);
    Raise<PlayerAvatarIdBroadcastSignal>(_avatarId);
    Raise<PlayerFrameIdBroadcastSignal>(_frameId);
    Raise<PlayerServerBroadcastSignal>(_server);
}

void ProfileNamespace::DecorateData(JsonObject& props) const
{
    // TryAdd leaves a key that is there already, so a "name" set by the caller beforehand stays.
    props.TryAdd("name", _name);
    props.TryAdd("user_id", _userId);
    props.TryAdd("server", _server);
    props.TryAdd("avatar_id", _avatarId);
    props.TryAdd("frame_id", _frameId);
    props.TryAdd("avatar_frame_type", _avatarFrameType);
}

} // namespace KGInfrastructure
