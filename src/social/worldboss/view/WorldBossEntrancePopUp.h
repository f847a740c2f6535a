#pragma once

#include "ui/popups/IPopUp.h"
#include "ui/sprites/GameSprite.h"

namespace WorldBoss {

struct WorldBossEntrancePopUpArgs {
    GameSprite BadgeSprite = GameSprite::None;
    int CurrentTickets = 0;
    int Cost = 0; // Tickets.
    std::function<void()> ConfirmAction;
};

// The way to the world boss: the tickets the player has and what a fight takes, and a fight only while they suffice.
class WorldBossEntrancePopUp : public IPopUp {
public:
    void Initialize(const WorldBossEntrancePopUpArgs& args);

protected:
    void Build() override;

private:
    BOUND(Image, badgeImage);
    BOUND(Text, currentTickets);
    BOUND(Text, ticketsText);
    BOUND(Button, confirmButton);
};

} // namespace WorldBoss
