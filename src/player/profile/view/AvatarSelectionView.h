#pragma once

#include "player/record/KGAvatarFrameType.h"
#include "ui/View.h"

namespace KGInfrastructure {

enum class GameSprite;
class KGAvatarProfile;
class KGToggleManagerView;

// The profile's panel for choosing an avatar and a frame, which are worn as soon as they are tapped, and for typing a
// new name.
class AvatarSelectionView : public Node {
public:
    // Shows the panel on its avatars. Confirming hides it and hands over what is in the name field.
    void OpenAvatarSelection(std::function<void(const std::string& typedName)> onConfirmed);

protected:
    void Build() override;

private:
    void ShowAvatarsPanel();
    void ShowFramesPanel();
    void ClearTiles();
    void AddTile(GameSprite avatar, KGAvatarFrameType frameType, const std::string& frameId, bool isWorn);

    BOUND(Button, closeAvatarsSelectionPopupButton);
    BOUND(Button, confirmAvatarsSelectionPopupButton);
    BOUND(InputField, nameInputField);
    BOUND(Button, setNameButton);
    BOUND(KGToggleManagerView, avatarsCategoryToggleManagerView);
    BOUND(Button, avatarSelectionButton);
    BOUND(Button, frameSelectionButton);
    BOUND(ScrollView, avatarsScroll);
    BOUND(KGToggleManagerView, avatarsContainer);
};

} // namespace KGInfrastructure
