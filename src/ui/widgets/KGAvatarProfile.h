#pragma once

#include "player/record/KGAvatarFrameType.h"
#include "ui/View.h"
#include "ui/sprites/GameSprite.h"
#include "ui/widgets/KGButton.h"

namespace KGInfrastructure {

class KGToggleManagerView;
class KGToggleView;
struct PlayerMetadata;

// A player's avatar in its frame. A static one lets taps through to whatever holds it; any other is a tile that the
// player taps to wear that avatar and frame.
//
//     Make<KGAvatarProfile>(120.0f).Bind(avatar)
class KGAvatarProfile : public KGButton {
public:
    explicit KGAvatarProfile(float size = 160) : _size(size) {}

    // The frame id is the HTML colour of a basic frame.
    KGAvatarProfile& Initialize(GameSprite avatarId, KGAvatarFrameType frame, std::string frameId, bool isStatic);
    KGAvatarProfile& Initialize(const PlayerMetadata& playerMetadata, bool isStatic);

    // Writes this look to the current player's profile and marks the tile. It does not save.
    void Select();
    void UnSelect();

    // Joins a group, in which one tile at a time is marked once the group has been activated.
    KGAvatarProfile& AttachToggleManager(KGToggleManagerView& manager);

    // Marks the tile in its group without touching the profile.
    void TryForceSelected(bool force);

protected:
    void Build() override;

private:
    float _size;
    GameSprite _avatarId = GameSprite::None;
    KGAvatarFrameType _frameType = KGAvatarFrameType::Basic;
    std::string _frameId;

    Ref<KGToggleManagerView> _manager;
    Ref<KGToggleView> _tab;
    BOUND(Box, frameImage);
    BOUND(Image, avatarImage);
    BOUND(Image, specialFrameImage);
    BOUND(Node, selectedContainer);
};

} // namespace KGInfrastructure
