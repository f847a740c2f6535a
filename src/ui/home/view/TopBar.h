#pragma once

#include "ui/View.h"

namespace KGInfrastructure {

class KGAvatarProfile;

// The player's strip across the top of the home screen. The avatar, name and counters follow the player by
// themselves; the public fields are for the services that drive them.
class TopBar : public Node {
public:
    static constexpr float Height = 214;

    BOUND(Text, levelText);
    BOUND(kit::Bar, expSlider);
    BOUND(Text, expText);

    // The time until the next unit of energy. It is seen while it is active and has a text.
    BOUND(Text, energyFillText);

    // On the button of the side menu; hidden at first.
    BOUND(Node, menuRedDot);

protected:
    void Build() override;
    void Awake() override;
    void OnEnable() override { ShowAvatar(); }
    void Update() override;
    void Draw(Painter& painter, Rect bounds) override;

private:
    Element<Node> Portrait();
    Element<Node> NameAndExperience();
    Element<Node> Counters();
    void ShowAvatar();

    BOUND(KGAvatarProfile, avatar);
};

} // namespace KGInfrastructure
