#pragma once

#include "player/record/INamespace.h"
#include "player/record/KGAvatarFrameType.h"
#include "ui/sprites/GameSprite.h"

#include <vector>

namespace KGInfrastructure {

// Who the player is on this world, and what others see of them.
class ProfileNamespace : public INamespace {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string value);
    const std::string& UserId() const { return _userId; }
    void SetUserId(std::string value);

    // The number of the world, or 0 for a record that belongs to none.
    int Server() const { return _server; }
    void SetServer(int value);

    GameSprite AvatarId() const { return _avatarId; }
    void SetAvatarId(GameSprite value);
    const std::string& FrameId() const { return _frameId; }
    void SetFrameId(std::string value);
    KGAvatarFrameType AvatarFrameType() const { return _avatarFrameType; }
    void SetAvatarFrameType(KGAvatarFrameType value);

    // Does nothing for a frame that is owned already.
    void AddAvatarFrameType(KGAvatarFrameType frameType);

    void Broadcast() override;
    void DecorateData(JsonObject& props) const override;

    std::vector<KGAvatarFrameType> OwnedAvatarFrameTypes;

private:
    std::string _name;
    std::string _userId;
    int _server = 0;
    GameSprite _avatarId{};
    std::string _frameId;
    KGAvatarFrameType _avatarFrameType{};

    RECORD(ProfileNamespace, FIELD_AS(_name, "Name"), FIELD_AS(_userId, "UserId"), FIELD_AS(_server, "Server"),
        FIELD_AS(_avatarId, "AvatarId"), FIELD_AS(_frameId, "FrameId"), FIELD_AS(_avatarFrameType, "AvatarFrameType"),
        FIELD(OwnedAvatarFrameTypes));
};

} // namespace KGInfrastructure
