#pragma once

#include "ui/popups/IPopUp.h"

namespace KGInfrastructure {

class AvatarSelectionView;
class KGAvatarProfile;

struct PlayerProfilePopUpArgs {};

// The current player's look, standing and lifetime figures, as they were when it opened. A panel over it changes the
// avatar, the frame and the name.
class PlayerProfilePopUp : public IPopUp {
public:
    void Initialize(PlayerProfilePopUpArgs = {});

protected:
    void Build() override;

private:
    Element<Node> Identity();
    Element<Node> Bars();
    Element<Node> Figures();

    void ShowAvatar();
    void InitializeStatistic();
    void ShowStanding();
    void OnCredentialsConfirmed(const std::string& typedName);

    BOUND(KGAvatarProfile, currentAvatar);
    BOUND(Button, openAvatarsSelectionPopupButton);
    BOUND(AvatarSelectionView, avatarsSelectionPopup);
    BOUND(Text, nameText);
    BOUND(Text, clanNameText);
    BOUND(Text, serverText);
    BOUND(Text, levelText);
    BOUND(Text, expText);
    BOUND(Slider, expSlider);
    BOUND(Text, vipText);
    BOUND(Text, vipPointsText);
    BOUND(Slider, vipPointsSlider);
    BOUND(Text, progressText);
    BOUND(Text, rankingText);
    BOUND(Text, arenaTrophy);
    BOUND(Text, arenaVictoriesText);
    BOUND(Text, totalCoinsEarnedText);
    BOUND(Text, totalEggsKilledText);
    BOUND(Text, userIdText);
};

} // namespace KGInfrastructure
